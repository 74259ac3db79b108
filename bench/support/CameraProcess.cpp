#include "bench/support/CameraProcess.h"

#include <QCoreApplication>

#include <sys/prctl.h>

#include <csignal>

namespace bench {

CameraProcess::CameraProcess(std::chrono::milliseconds interval, std::chrono::microseconds spacing)
{
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(QCoreApplication::applicationDirPath() + "/bench-camera",
                   {QString::number(interval.count()), QString::number(spacing.count())});
    if (!_process.waitForReadyRead())
        qFatal("the camera did not start");
}

CameraProcess::~CameraProcess()
{
    _process.kill();
    _process.waitForFinished();
}

} // namespace bench
