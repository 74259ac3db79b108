// An account as the simulated cloud keeps it.
#pragma once

#include <QJsonObject>
#include <QMap>

namespace sim {

struct Account
{
    enum class State {
        Active,
        Locked,
        Disabled,
        Expired, ///< refused for a reason that the application has no words of its own for
        Barred,  ///< refused without any reason
    };

    QString userId;
    QString password;
    QString uuid;
    State state = State::Active;
    /// The members of the user document that describe the person.
    QJsonObject profile;
    /// The records of the devices that get push notifications, by their ids in the cloud.
    QMap<QString, QJsonObject> pushEndpoints;
};

} // namespace sim
