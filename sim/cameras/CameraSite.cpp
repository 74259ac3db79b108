/*
 * Puts the cameras, their servers and the demo stream under one parent, through which the servers
 * find the cameras and the two listings below find their entries. Members are built in the order
 * of their declaration, so the master servers receive pointers to punch and relay servers that
 * already exist.
 */
#include "sim/cameras/CameraSite.h"

namespace sim {

using enum Camera::Road;

CameraSite::CameraSite(Cloud &cloud, QObject *parent)
    : QObject(parent), hall({"hall", "127.0.0.30", "025A10CA0001", "WARM-HALL-DOOR-KEYS", scenes::hall, Lan}, this),
      garden({"garden", "127.0.0.31", "025A10CA0002", "TALL-TREE-ROSE-BEDS", scenes::garden, Lan,
              CameraMemory::Firmware::Older},
             this),
      cabin({"cabin", "127.0.0.32", "025A10CA0003", "COLD-SNOW-PINE-HILL", scenes::mountains, HolePunching}, this),
      boat({"boat", "127.0.0.33", "025A10CA0004", "BLUE-WAVE-SAIL-MAST", scenes::harbour, Relay}, this),
      showroom({"showroom", "127.0.0.34", "025A13D00001", "COME-HAVE-SOME-LOOK", scenes::town, HolePunching}, this),
      demoStream(cloud, this)
{ }

QMap<QString, QString> CameraSite::settings() const
{
    QMap<QString, QString> settings{{"cloud.origins", demoStream.origin().toString()}};
    // The name becomes the key, so "camera-p2p1" is stored as "camera.p2p1".
    for (const CameraServer *server : findChildren<CameraServer *>())
        settings.insert(server->name().replace(u'-', u'.'), server->address().toString());
    return settings;
}

QStringList CameraSite::hints() const
{
    // Firewalled reads like Relay, because hole punching does not get through to such a camera. A
    // road without an entry here would give an empty text.
    const QMap<Camera::Road, QString> roads{
        {Lan, "at home"}, {HolePunching, "by hole punching"}, {Relay, "by relay"}, {Firewalled, "by relay"}};
    QStringList lines;
    for (const Camera *camera : findChildren<Camera *>()) {
        lines.append(QString("%1 (%2): MAC address %3, password %4")
                         .arg(camera->name(), roads[camera->road()], camera->mac(), camera->printedPassword()));
    }
    return lines;
}

} // namespace sim
