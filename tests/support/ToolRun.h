#pragma once
// The one way tests launch a program, kvo-map above all: fork and exec with the given standard
// input, its standard output and error captured whole. kvo-map runs without DISPLAY and
// QT_QPA_PLATFORM, as on a machine with no display; other programs (Tiled) get `environment`.

#include "TempFolder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

struct RunOutcome {
    int status = -1; // the exit status; -1 when the program was killed
    std::string out;
    std::string err;
    long peakKilobytes = 0; // the most memory the program held at once (ru_maxrss)
};

struct RunSetup {
    std::string input;                    // standard input
    std::vector<std::string> environment; // NAME=VALUE set in the child
    std::vector<std::string> unset;       // names removed in the child
};

inline RunOutcome runProgram(const std::string& program, const std::vector<std::string>& args,
                             const RunSetup& setup = {}) {
    const TempFolder streams;
    const std::string in = streams.write("stdin", setup.input);
    const std::string out = streams.file("stdout"), err = streams.file("stderr");
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open(in.c_str(), O_RDONLY), 0);
        dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        for (const std::string& name : setup.unset)
            unsetenv(name.c_str());
        for (const std::string& entry : setup.environment)
            putenv(const_cast<char*>(entry.c_str()));
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(out), readBytes(err),
            usage.ru_maxrss};
}

// Runs a program of Tiled headless; its settings and caches go into `folder`, not the user's.
inline RunOutcome runTiled(const std::string& program, const std::vector<std::string>& args,
                           const TempFolder& folder) {
    const std::string home = folder.file("tiled-home"), run = folder.file("tiled-run");
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(run);
    ::chmod(run.c_str(), 0700);
    return runProgram(
        program, args,
        {"",
         {"QT_QPA_PLATFORM=offscreen", "HOME=" + home, "XDG_CONFIG_HOME=" + home,
          "XDG_CACHE_HOME=" + home, "XDG_DATA_HOME=" + home, "XDG_RUNTIME_DIR=" + run},
         {"DISPLAY", "WAYLAND_DISPLAY"}});
}

#ifdef KVO_MAP_TOOL
inline RunOutcome runTool(const std::vector<std::string>& args, const std::string& input = {}) {
    return runProgram(KVO_MAP_TOOL, args,
                      {input, {}, {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}});
}

// kvo-map with a time limit: a read that never ends fails the test (status 124), not the run.
inline RunOutcome runToolWithin(int seconds, const std::vector<std::string>& args) {
    std::vector<std::string> all{std::to_string(seconds), KVO_MAP_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram("/usr/bin/timeout", all,
                      {"", {}, {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}});
}
#endif
