// A link with which another application invokes this one, such as "tamberu://dv/gateways/edit?gw_id=42".
#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

namespace app {

struct CustomUrl
{
    /// The first argument that begins with the scheme; none when there is no such, or nothing follows the scheme.
    static std::optional<CustomUrl> find(const QStringList &arguments, const QString &scheme);

    /// What stands between the scheme and the first "?".
    QString target;
    /// Every "?" begins another name=value pair.
    QMap<QString, QString> arguments;
};

} // namespace app
