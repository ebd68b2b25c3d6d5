#pragma once
// How long a save waits for a file that another program holds locked, and what the saver does
// meanwhile. Any program that may read a file may lock it, so a save never waits for ever: it
// tries the lock without blocking, again and again, until the limit has passed, then fails
// with "another program holds the file" having written nothing.

#include <chrono>
#include <functional>

namespace kvo {

struct LockWait {
    std::chrono::milliseconds limit{5000};
    // Runs between two tries for about the time it is given; empty, the saver sleeps. The
    // editor keeps its windows painted meanwhile.
    std::function<void(std::chrono::milliseconds pause)> meanwhile;
};

} // namespace kvo
