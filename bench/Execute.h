#pragma once
// The last step of a benchmark's child process: becomes the program `argv` names (a path, or a
// name looked up in PATH), or ends with the shell's "cannot run" status.

#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

[[noreturn]] inline void execute(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

} // namespace bench
