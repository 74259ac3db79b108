/*
 * Finds a custom link among the command line's arguments and cuts it into a target and decoded
 * name=value pairs.
 */
#include "app/CustomUrl.h"

#include <QUrl>

#include <algorithm>

namespace app {
namespace {

/// The longest link that means anything has about 50 characters.
constexpr qsizetype MAX_LENGTH = 2048;

QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

std::optional<CustomUrl> CustomUrl::find(const QStringList &arguments, const QString &scheme)
{
    const auto link =
        std::ranges::find_if(arguments, [&](const QString &argument) { return argument.startsWith(scheme); });
    // Only the first match is looked at: if it is too long, a later link is not tried.
    if (link == arguments.end() || link->size() > MAX_LENGTH)
        return std::nullopt;
    const QString command = link->sliced(scheme.size());
    if (command.trimmed().isEmpty())
        return std::nullopt;

    QStringList parts = command.split(u'?');
    CustomUrl url{parts.takeFirst()};
    for (const QString &pair : parts) {
        // Decoded after the split, so "a=1%3D2" gives "1=2", while "a=1=2" gives "1". A repeated
        // name keeps its last value.
        if (!pair.isEmpty())
            url.arguments.insert(decoded(pair.section(u'=', 0, 0)), decoded(pair.section(u'=', 1, 1)));
    }
    return url;
}

} // namespace app
