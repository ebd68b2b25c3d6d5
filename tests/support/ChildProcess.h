#pragma once
// Part of a test run in a child process: to take on another identity or limits without changing
// the test's own, or to end it where it would block.

#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child process and gives its exit status; 99 when the child did not end by
// itself (a signal ended it, or the alarm after `deadlineSeconds` where that is not 0).
template <typename Body>
int inChild(Body body, unsigned deadlineSeconds = 0) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (deadlineSeconds != 0) alarm(deadlineSeconds);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// In a child process: takes on the user and group nobody, with no other groups; false when that
// is refused.
inline bool becomeNobody() {
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

// In a child process: gives up the power to pass by permission bits (CAP_DAC_OVERRIDE), which
// root has: root takes on nobody, any other user stays as it is; false when that is refused.
inline bool becomeUserBoundByPermissions() { return geteuid() != 0 || becomeNobody(); }

// Runs `body(0)` and `body(1)` in two child processes let go at the same moment; true when
// both exited with 0.
template <typename Body>
bool inTwoProcessesAtOnce(Body body) {
    int gate[2];
    if (pipe(gate) != 0) return false;
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = fork();
        if (children[who] == 0) {
            close(gate[1]);
            char go;
            if (read(gate[0], &go, 1) != 0) _exit(90); // the gate opens when it is closed
            _exit(body(who));
        }
    }
    close(gate[0]);
    close(gate[1]);
    bool done = true;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        done = done && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return done;
}

// Runs `body` in a child process and gives the text it returned; "child ended by <status>" where
// it did not return one.
template <typename Body>
std::string textFromChild(Body body) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        const std::string text = body();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = write(channel[1], text.data() + done, text.size() - done);
            if (n <= 0) _exit(1);
            done += std::size_t(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended by " + std::to_string(status);
    return text;
}
