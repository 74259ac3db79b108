// The whole simulated home: everything outside the application, on loopback.
#pragma once

#include "sim/cameras/CameraSite.h"
#include "sim/cloud/Cloud.h"
#include "sim/cloud/CloudCameras.h"
#include "sim/frame/Device.h"
#include "sim/gateways/GatewayCloud.h"
#include "sim/powerline/Powerline.h"
#include "sim/push/PushService.h"
#include "sim/services/FormApi.h"
#include "sim/services/UdpRelay.h"

#include <QMap>

namespace sim {

/// Every device is a descendant of the home, so that it can be found by its name.
class Home : public QObject
{
    Q_OBJECT

public:
    /// Throws when a port is taken.
    Home();

    QList<Device *> devices() const { return findChildren<Device *>(); }

    /// The settings that point the application at this home.
    QMap<QString, QString> settings() const;
    /// What a person needs to know to try things out, a line each.
    QStringList hints() const;

    Powerline powerline{this};
    FormApi formApi{this};
    UdpRelay udpRelay{this};
    Cloud cloud{this};
    CloudCameras cloudCameras{cloud};
    PushService push{this};
    CameraSite cameras{cloud, this};
    GatewayCloud gateways{cloud, this};
};

} // namespace sim
