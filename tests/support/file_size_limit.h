// Plays a full disk for the length of a scope: the file-size limit binds root too, unlike permissions.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace plumerin::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _previousSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        rlimit small = _saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previousSignal);
    }

private:
    rlimit _saved{};
    void (*_previousSignal)(int);
};

}  // namespace plumerin::testing
