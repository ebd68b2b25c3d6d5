#pragma once
// The time one save may spend waiting for the locks it takes, all of them together.

#include "kvo/Errors.h"
#include "kvo/LockWait.h"

#include <chrono>
#include <string>

namespace kvo::detail {

class LockDeadline {
public:
    explicit LockDeadline(const LockWait& wait)
        : wait_(wait), end_(std::chrono::steady_clock::now() + wait.limit) {}

    // Locks `fd` exclusively, trying again while another holds it; returns 0, or EWOULDBLOCK
    // when the deadline passed first. A file system without locks gives none, and 0.
    int lockExclusively(int fd) const;

    bool passed() const { return std::chrono::steady_clock::now() >= end_; }

private:
    const LockWait& wait_;
    std::chrono::steady_clock::time_point end_;
};

// The input/output error of a save of `path` that failed with `err`; EWOULDBLOCK, a lock held
// past the deadline, says so: "I/O error 11: another program holds the file".
InOutError saveFailure(int err, const std::string& path);

} // namespace kvo::detail
