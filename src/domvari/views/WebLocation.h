// What an address that a gateway's web interface navigates to means to the application.
#pragma once

#include "domvari/model/DomvariGatewayModel.h"

#include <QMap>

namespace domvari {

struct WebLocation
{
    enum class Action { Load, Edit, Reload, Back, Dashboard };

    static WebLocation parse(const QString &location);

    Action action = Action::Load;
    /// Set when the address is one of the two start pages.
    std::optional<DomvariGatewayModel::StartPage> startPage;
    /// Set when the address is a request to the application: all that stands before its query.
    std::optional<QString> target;
    /// The query of such a request.
    QMap<QString, QString> arguments;
    /// For Edit; may be empty.
    QString gatewayId;
};

} // namespace domvari
