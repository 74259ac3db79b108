/*
 * Runs one simulated camera until it is killed. Its arguments are the picture interval in
 * milliseconds, the datagram spacing in microseconds and the file for the times. The pictures and
 * the connection that writes the times are in place before it says that it is ready.
 */
#include "bench/support/CameraProcess.h"

#include "sim/cameras/Camera.h"

#include <QCoreApplication>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

using bench::CameraProcess;

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    sim::Camera camera({"bench", CameraProcess::ADDRESS, CameraProcess::MAC, CameraProcess::PASSWORD,
                        sim::scenes::mountains, sim::Camera::Road::Lan},
                       nullptr);
    const QStringList arguments = QCoreApplication::arguments();
    camera.setFrameInterval(std::chrono::milliseconds(arguments.value(1).toInt()));
    camera.datagramSpacing = std::chrono::microseconds(arguments.value(2).toInt());
    // Fills the lens before any client can ask, so that this work does not delay the first
    // pictures.
    while (camera.lens.count() < 30)
        camera.lens.shoot(camera.memory.picture());
    camera.lens.replay();

    // Written before the datagram goes out, so that the time is there when the datagram has been read.
    const int times = open(qPrintable(arguments.value(3)), O_WRONLY | O_APPEND | O_CLOEXEC);
    QObject::connect(&camera, &sim::Camera::sendingLastDatagram, [times] {
        const qint64 now = std::chrono::steady_clock::now().time_since_epoch().count();
        if (write(times, &now, sizeof now) != sizeof now)
            qFatal("cannot write the time of a picture");
    });

    // Qt::endl also flushes, without which the line could stay in the buffer while the parent
    // waits for it.
    QTextStream(stdout) << "ready" << Qt::endl;
    return QCoreApplication::exec();
}
