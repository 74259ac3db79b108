// While it lives, no file of this process can grow beyond a few bytes.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

class FullDisk
{
public:
    FullDisk() : _oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        const rlimit limit{8, _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

} // namespace test
