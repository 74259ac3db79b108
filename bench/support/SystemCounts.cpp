/*
 * Counts the system calls and voluntary context switches that a piece of work causes on the
 * calling thread. The calls come from a perf event on the kernel's tracepoint for entering a call,
 * the switches from getrusage. Where the event cannot be opened, the reason is printed once and
 * only the switches are reported.
 */
#include "bench/support/SystemCounts.h"

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

namespace bench {
namespace {

/// The kernel's tracepoint on entering any system call, where its tracing file system shows it.
std::optional<std::uint64_t> callEntryTracepoint()
{
    for (const char *root : {"/sys/kernel/tracing", "/sys/kernel/debug/tracing"}) {
        std::uint64_t id = 0;
        if (std::ifstream(std::string(root) + "/events/raw_syscalls/sys_enter/id") >> id)
            return id;
    }
    return std::nullopt;
}

void tellOnce(const char *why)
{
    static bool told = false;
    if (!std::exchange(told, true))
        std::cerr << "System calls are not counted: " << why << std::endl;
}

/// Counts this thread's system calls while it lives.
class CallCounter
{
public:
    CallCounter()
    {
        // Looked up once for the whole process, whereas each counter opens a descriptor of its
        // own.
        static const std::optional<std::uint64_t> tracepoint = callEntryTracepoint();
        if (!tracepoint) {
            tellOnce("the kernel's tracing file system is not mounted");
            return;
        }
        perf_event_attr attributes{};
        attributes.type = PERF_TYPE_TRACEPOINT;
        attributes.size = sizeof attributes;
        attributes.config = *tracepoint;
        // The event starts switched off, so that nothing is counted between opening it and
        // start().
        attributes.disabled = 1;
        // Process 0 and CPU -1 mean the calling thread on whichever CPU it runs; -1 for the group
        // makes the event stand alone.
        _descriptor = int(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, PERF_FLAG_FD_CLOEXEC));
        if (_descriptor < 0)
            tellOnce("this process may not count the kernel's events");
    }
    ~CallCounter()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }
    // A copy would close the same descriptor a second time.
    CallCounter(const CallCounter &) = delete;
    CallCounter &operator=(const CallCounter &) = delete;

    bool counts() const { return _descriptor >= 0; }
    void start() const { ioctl(_descriptor, PERF_EVENT_IOC_ENABLE, 0); }
    /// Without the call that reads it, which it counts too.
    std::uint64_t read() const
    {
        std::uint64_t count = 0;
        // The kernel counts the entry into this read before it hands over the value: after five
        // calls by the work it gives 6, and 5 is returned. The counter must have been started, or
        // there is no such call to take off.
        return ::read(_descriptor, &count, sizeof count) == sizeof count ? count - 1 : 0;
    }

private:
    int _descriptor = -1;
};

long voluntarySwitches()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

} // namespace

SystemCounts countsOf(const std::function<void()> &work)
{
    const CallCounter calls;
    // The order keeps the measuring out of the count: this getrusage runs before the counter
    // starts, and the second one after it has been read.
    const long switchesBefore = voluntarySwitches();
    if (calls.counts())
        calls.start();
    work();
    SystemCounts counts;
    if (calls.counts())
        counts.calls = double(calls.read());
    counts.wakes = double(voluntarySwitches() - switchesBefore);
    return counts;
}

} // namespace bench
