#include "bench/support/CameraProcess.h"

#include "sim/cameras/Camera.h"

#include <QCoreApplication>
#include <QTextStream>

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
    while (camera.lens.count() < 30)
        camera.lens.shoot(camera.memory.picture());
    camera.lens.replay();

    QTextStream(stdout) << "ready" << Qt::endl;
    return QCoreApplication::exec();
}
