// The `key=value` text form of the text bundles and the settings.
#pragma once

#include <QList>
#include <QString>

namespace platform {

struct Properties
{
    /// In the order of the file.
    QList<std::pair<QString, QString>> entries;
    /// The numbers of the lines that are neither an entry, a `#` comment nor blank.
    QList<int> badLines;

    /// Reads UTF-8. Blanks around keys and values are dropped; `\n` is a line break and `\\` a backslash.
    static Properties parse(const QByteArray &text);
};

} // namespace platform
