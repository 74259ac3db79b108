/*
 * Runs the simulated camera as a child process and reads back the times it notes down. The two
 * share a temporary file, whose name goes to the child as its last argument, and the child's
 * standard output, whose first bytes say that it is ready.
 */
#include "bench/support/CameraProcess.h"

#include <QCoreApplication>

#include <sys/prctl.h>

#include <csignal>
#include <cstring>

namespace bench {

CameraProcess::CameraProcess(std::chrono::milliseconds interval, std::chrono::microseconds spacing)
{
    // Opening the file creates it and gives it its name; the child only appends to a file that
    // exists.
    if (!_times.open())
        qFatal("no room for the times of the pictures");
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child, so that the kernel kills the camera even if this process dies without
    // reaching the destructor.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(QCoreApplication::applicationDirPath() + "/bench-camera",
                   {QString::number(interval.count()), QString::number(spacing.count()), _times.fileName()});
    if (!_process.waitForReadyRead())
        qFatal("the camera did not start");
}

CameraProcess::~CameraProcess()
{
    _process.kill();
    _process.waitForFinished();
}

std::vector<std::chrono::steady_clock::time_point> CameraProcess::lastDatagramTimes() const
{
    QFile file(_times.fileName());
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the times of the pictures are gone");
    const QByteArray bytes = file.readAll();
    // The file is a row of bare 8-byte counts, so 24 bytes make three times, and the division
    // drops an incomplete one at the end.
    std::vector<std::chrono::steady_clock::time_point> times(bytes.size() / sizeof(qint64));
    for (size_t index = 0; index < times.size(); ++index) {
        qint64 count = 0;
        std::memcpy(&count, bytes.data() + index * sizeof count, sizeof count);
        times[index] = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(count));
    }
    return times;
}

} // namespace bench
