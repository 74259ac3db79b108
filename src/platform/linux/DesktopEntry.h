// Another application, as its .desktop file describes it.
#pragma once

#include <QStringList>

#include <optional>

namespace platform {

struct DesktopEntry
{
    /// The program and its arguments.
    QStringList command;

    /// By its id, such as "org.example.viewer", or by a URL whose scheme it handles; it is then started with that URL.
    static std::optional<DesktopEntry> find(const QString &idOrUrl);

    void start() const;
};

} // namespace platform
