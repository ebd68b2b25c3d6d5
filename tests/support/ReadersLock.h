#pragma once
// A reader's shared lock on a file, through an open file of its own, as `flock -s FILE` takes
// it: any program that may read a file may hold one.

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

class ReadersLock {
public:
    explicit ReadersLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_SH) == 0;
    }
    ~ReadersLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadersLock(const ReadersLock&) = delete;
    ReadersLock& operator=(const ReadersLock&) = delete;

    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};
