// Runs every benchmark of the editor beside its floor and prints one table: job, median, floor
// median, ratio, goal. The in-process jobs come from bench_jobs (Google Benchmark, repetitions
// interleaved at random); the whole-process figures are taken here from outside: wall clock
// from start until the main window's first paint has ended, peak resident memory, and the CPU
// time and wake-ups of the idle editor; and the start-up as a user sees it, on an X screen with a
// window manager, until the main window is first drawn, the splash's designed wait taken off.

#include "Execute.h"
#include "ScreenLaunch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStartupRuns = 101;
constexpr int kScreenRuns = 21;
constexpr double kSplashWaitMs = 1500; // the program's kSplashWaitMs
const std::string kMainTitle = "KVO - Map Editor 1.0     Editor de mapas 2D";
const std::string kSplashTitle = "Map Editor";
constexpr int kRepetitions = 10;
constexpr auto kIdleSettle = std::chrono::seconds(1);
constexpr auto kIdleSpan = std::chrono::seconds(5);

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string program(const char* name) {
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name))
        .toStdString();
}

// Starts `argv` on the offscreen platform; with `out`, its standard output goes into a pipe.
pid_t spawn(const std::vector<std::string>& argv, int* out = nullptr) {
    int fds[2] = {-1, -1};
    if (out && ::pipe(fds) != 0) std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt's start-up chatter (no runtime folder, no size hints offscreen) is no figure.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        if (out) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
        }
        bench::execute(argv);
    }
    if (out) {
        ::close(fds[1]);
        *out = fds[0];
    }
    return pid;
}

struct ProcessRun {
    double wallMs;
    double maxRssMiB;
};

// Reads `out` until the program has said "painted" (or closed it).
void awaitFirstPaint(int out) {
    std::string said;
    char c = 0;
    while (said.find("painted") == std::string::npos && ::read(out, &c, 1) == 1)
        said += c;
}

// One start-up, timed until the program says its first paint has ended; its peak memory once
// it is gone.
ProcessRun startOnce(const std::vector<std::string>& argv) {
    const auto start = Clock::now();
    int out = -1;
    const pid_t pid = spawn(argv, &out);
    awaitFirstPaint(out);
    const auto end = Clock::now();
    ::close(out);
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", argv[0].c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            double(usage.ru_maxrss) / 1024.0};
}

struct IdleFigures {
    double cpuMs = 0;
    long wakeUps = 0;
};

// CPU time and voluntary context switches, summed over every thread of `pid`.
IdleFigures sampleThreads(pid_t pid) {
    IdleFigures figures;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const long ticks = ::sysconf(_SC_CLK_TCK);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string folder = (tasks + QLatin1Char('/') + task).toStdString();
        std::ifstream stat(folder + "/stat");
        std::string line;
        std::getline(stat, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int k = 3; k <= 15 && fields >> field; ++k) {
            if (k == 14) utime = std::stol(field);
            if (k == 15) stime = std::stol(field);
        }
        figures.cpuMs += 1000.0 * double(utime + stime) / double(ticks);
        std::ifstream status(folder + "/status");
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                figures.wakeUps += std::stol(line.substr(line.find(':') + 1));
    }
    return figures;
}

// Starts the program with --stay, waits for its first paint and a moment more, then counts
// what it does over the idle span.
IdleFigures idleOnce(std::vector<std::string> argv) {
    argv.insert(argv.begin() + 1, "--stay");
    int out = -1;
    const pid_t pid = spawn(argv, &out);
    awaitFirstPaint(out);
    std::this_thread::sleep_for(kIdleSettle);
    const IdleFigures before = sampleThreads(pid);
    std::this_thread::sleep_for(kIdleSpan);
    const IdleFigures after = sampleThreads(pid);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    ::close(out);
    return {after.cpuMs - before.cpuMs, after.wakeUps - before.wakeUps};
}

// The medians of bench_jobs's benchmarks, by name, in microseconds.
std::map<std::string, double> runJobs() {
    QProcess jobs;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    jobs.setProcessEnvironment(environment);
    jobs.setStandardErrorFile(QProcess::nullDevice());
    jobs.start(QString::fromStdString(program("bench_jobs")),
               {QStringLiteral("--benchmark_format=json"),
                QStringLiteral("--benchmark_repetitions=%1").arg(kRepetitions),
                QStringLiteral("--benchmark_report_aggregates_only=true"),
                QStringLiteral("--benchmark_enable_random_interleaving=true"),
                QStringLiteral("--benchmark_min_time=0.1")});
    jobs.waitForFinished(-1);
    if (jobs.exitStatus() != QProcess::NormalExit || jobs.exitCode() != 0)
        std::fprintf(stderr, "bench_jobs failed (exit %d)\n", jobs.exitCode());
    const QJsonObject report = QJsonDocument::fromJson(jobs.readAllStandardOutput()).object();
    const QJsonArray benchmarks = report[QStringLiteral("benchmarks")].toArray();
    std::map<std::string, double> medians;
    for (const QJsonValue& value : benchmarks) {
        const QJsonObject b = value.toObject();
        if (b[QStringLiteral("error_occurred")].toBool()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(b[QStringLiteral("run_name")].toString()),
                         qPrintable(b[QStringLiteral("error_message")].toString()));
            continue;
        }
        if (b[QStringLiteral("aggregate_name")].toString() != QLatin1String("median")) continue;
        const QString unit = b[QStringLiteral("time_unit")].toString();
        const double scale = unit == QLatin1String("ms")   ? 1000.0
                             : unit == QLatin1String("ns") ? 0.001
                                                           : 1.0;
        medians[b[QStringLiteral("run_name")].toString().toStdString()] =
            b[QStringLiteral("real_time")].toDouble() * scale;
    }
    return medians;
}

struct ScreenFigures {
    double editorMs = 0; // the main window's first picture, less the splash's wait
    double splashMs = 0; // the splash's first picture
    double bareMs = 0;
    int failed = 0; // launches whose window was not drawn in time
};

// The editor as installed (a copy of the program in a folder of its own, which holds its
// settings) and the bare window, started in turn on a virtual screen with openbox, each timed
// until its main window is first drawn; the first start of each is not counted.
std::optional<ScreenFigures> screenStartup(const QString& folder) {
    const QString editorCopy = folder + QStringLiteral("/kvo-map-editor");
    if (!QFile::copy(QString::fromStdString(program("kvo-map-editor")), editorCopy))
        return std::nullopt;
    const bench::VirtualScreen screen;
    bench::ScreenLaunch launch(screen.display());
    if (!launch.connected()) return std::nullopt;
    const std::vector<std::string> editor = {editorCopy.toStdString()};
    const std::vector<std::string> bare = {program("bench-bare-window")};
    const std::string bareTitle = "bench-bare-window";
    ScreenFigures figures;
    std::vector<double> editorMs, splashMs, bareMs;
    for (int run = -1; run < kScreenRuns; ++run) {
        const auto e = launch.run(editor, kMainTitle);
        const auto b = launch.run(bare, bareTitle);
        if (!e || !b) {
            ++figures.failed;
            continue;
        }
        if (run < 0) continue;
        editorMs.push_back(e->firstDrawnMs.at(kMainTitle) - kSplashWaitMs);
        if (e->firstDrawnMs.count(kSplashTitle))
            splashMs.push_back(e->firstDrawnMs.at(kSplashTitle));
        bareMs.push_back(b->firstDrawnMs.at(bareTitle));
    }
    if (editorMs.empty()) return std::nullopt;
    figures.editorMs = median(editorMs);
    figures.splashMs = splashMs.empty() ? 0 : median(splashMs);
    figures.bareMs = median(bareMs);
    return figures;
}

struct Row {
    std::string job;
    std::string median;
    std::string floor;
    std::string ratio;
    std::string goal;
    bool met;
};

std::string figure(double value, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text,
                  value >= 100  ? "%.0f %s"
                  : value >= 10 ? "%.1f %s"
                                : "%.2f %s",
                  value, unit);
    return text;
}

std::string ratioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", ratio);
    return text;
}

// A row of a job beside its floor; `goal` 0 means reported only.
Row pairRow(const std::string& job, double value, double floor, const char* unit, double goal) {
    const double ratio = value / floor;
    return {job,
            figure(value, unit),
            figure(floor, unit),
            ratioText(ratio),
            goal > 0 ? "<= " + ratioText(goal) : "reported",
            goal <= 0 || ratio <= goal};
}

// A row of a job beside its floor whose goal is a time, `limitUs`, not a ratio.
Row limitRow(const std::string& job, double value, double floor, double limitUs) {
    Row row = pairRow(job, value, floor, "us", 0);
    row.goal = "<= " + figure(limitUs / 1000.0, "ms");
    row.met = value <= limitUs;
    return row;
}

void printTable(const std::vector<Row>& rows) {
    const char* heads[] = {"job", "median", "floor median", "ratio", "goal", "met"};
    std::vector<std::vector<std::string>> cells;
    for (const Row& r : rows)
        cells.push_back({r.job, r.median, r.floor, r.ratio, r.goal,
                         r.goal == "reported" ? "-"
                         : r.met              ? "yes"
                                              : "NO"});
    std::size_t width[6];
    for (int c = 0; c < 6; ++c) {
        width[c] = std::strlen(heads[c]);
        for (const auto& line : cells)
            width[c] = std::max(width[c], line[c].size());
    }
    auto printLine = [&](const std::vector<std::string>& line) {
        std::printf("|");
        for (int c = 0; c < 6; ++c)
            std::printf(" %-*s |", int(width[c]), line[c].c_str());
        std::printf("\n");
    };
    printLine({heads, heads + 6});
    std::printf("|");
    for (int c = 0; c < 6; ++c)
        std::printf("%s|", std::string(width[c] + 2, '-').c_str());
    std::printf("\n");
    for (const auto& line : cells)
        printLine(line);
}

} // namespace

// `--startup-only`: the start-up rows alone, for a quick look.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool startupOnly = argc > 1 && std::strcmp(argv[1], "--startup-only") == 0;

    std::map<std::string, double> us;
    if (!startupOnly) {
        std::fprintf(stderr, "in-process jobs (bench_jobs, %d repetitions each)...\n",
                     kRepetitions);
        us = runJobs();
    }
    using Pair = std::optional<std::pair<double, double>>;
    auto inProcess = [&](const std::string& name, const std::string& floorName) -> Pair {
        if (!us.count("job/" + name) || !us.count("floor/" + floorName)) return std::nullopt;
        return std::pair{us["job/" + name], us["floor/" + floorName]};
    };

    std::fprintf(stderr, "start-up and memory (%d runs each, alternating)...\n", kStartupRuns);
    QTemporaryDir programDir;
    const std::vector<std::string> editor = {program("bench-editor-process"),
                                             programDir.path().toStdString()};
    const std::vector<std::string> bare = {program("bench-bare-window")};
    startOnce(editor); // the first run of each warms the file cache
    startOnce(bare);
    std::vector<double> editorMs, bareMs, editorMiB, bareMiB;
    for (int run = 0; run < kStartupRuns; ++run) {
        const ProcessRun e = startOnce(editor);
        const ProcessRun b = startOnce(bare);
        editorMs.push_back(e.wallMs);
        editorMiB.push_back(e.maxRssMiB);
        bareMs.push_back(b.wallMs);
        bareMiB.push_back(b.maxRssMiB);
    }

    std::fprintf(stderr, "start-up on a virtual screen with openbox (%d runs each)...\n",
                 kScreenRuns);
    QTemporaryDir installedDir;
    const std::optional<ScreenFigures> screen = screenStartup(installedDir.path());

    std::vector<Row> rows;
    rows.push_back(pairRow("start-up until the first paint has ended", median(editorMs),
                           median(bareMs), "ms", 1.1));
    const char* screenJob = "start-up on screen until drawn, less 1.5 s";
    if (screen) {
        rows.push_back(pairRow(screenJob, screen->editorMs, screen->bareMs, "ms", 1.1));
        rows.push_back(pairRow("start-up on screen until the splash is drawn", screen->splashMs,
                               screen->bareMs, "ms", 0));
    } else {
        rows.push_back({screenJob, "failed", "-", "-", "<= " + ratioText(1.1), false});
    }
    if (screen && screen->failed)
        std::fprintf(stderr, "%d launches on the screen were not drawn in time\n", screen->failed);
    if (startupOnly) {
        printTable(rows);
        return 0;
    }

    std::fprintf(stderr, "idle editor over %lld s...\n", (long long)kIdleSpan.count());
    const IdleFigures idle = idleOnce(editor);
    struct InProcessRow {
        const char* job;
        const char* name;
        const char* floor;
        double goal;
    };
    const InProcessRow jobRows[] = {
        {"atualizarmapa + repaint of the map view", "redraw", "redraw", 2.0},
        {"one cell click -> the cell repainted", "cell-click", "cell-click", 2.0},
        {"readMapFile + writeMapFile (510 bytes)", "read-write", "read-write", 1.3},
        {"join of ten maps", "join", "join", 1.5},
        {"Abrir through the command + redraw", "open", "open", 1.5},
        {"a 50-cell drag stroke, painted and shown", "stroke", "stroke", 2.0},
        {"fill of the whole map, shown", "fill", "redraw", 2.0},
        {"undo of a 500-cell fill, shown", "undo-fill", "redraw", 2.0},
        {"atualizarmapa + repaint at 25 %", "redraw-quarter", "redraw-quarter", 2.0},
        {"load a 32 x 33 picture: bmp", "picture-bmp", "picture", 0},
        {"load a 32 x 33 picture: jpg", "picture-jpg", "picture", 0},
        {"load a 32 x 33 picture: png", "picture-png", "picture", 0},
        {"load a 32 x 33 picture: ico", "picture-ico", "picture", 0},
        {"load a 32 x 33 picture: emf", "picture-emf", "picture", 0},
        {"load a 32 x 33 picture: wmf", "picture-wmf", "picture", 0},
        {"playability check of a 10-map level", "reach", "flood-fill", 60.0},
    };
    for (const InProcessRow& r : jobRows) {
        if (const auto pair = inProcess(r.name, r.floor))
            rows.push_back(pairRow(r.job, pair->first, pair->second, "us", r.goal));
        else
            rows.push_back({r.job, "failed", "-", "-",
                            r.goal > 0 ? "<= " + ratioText(r.goal) : "reported", false});
    }
    // The overlay's goal is a frame at 60 Hz, whatever the floor took.
    constexpr double kFrameUs = 16000.0;
    const char* overlayJob = "overlay update after one painted cell";
    if (const auto pair = inProcess("overlay-update", "flood-fill"))
        rows.push_back(limitRow(overlayJob, pair->first, pair->second, kFrameUs));
    else
        rows.push_back(
            {overlayJob, "failed", "-", "-", "<= " + figure(kFrameUs / 1000, "ms"), false});
    rows.push_back(pairRow("peak memory after start-up (ru_maxrss)", median(editorMiB),
                           median(bareMiB), "MiB", 1.15));
    rows.push_back({"idle editor over 5 s: CPU time, wake-ups",
                    figure(idle.cpuMs, "ms") + ", " + std::to_string(idle.wakeUps) + " wake-ups",
                    "0 ms, 0 wake-ups", "-", "0 wake-ups", idle.wakeUps == 0});
    printTable(rows);
    return 0;
}
