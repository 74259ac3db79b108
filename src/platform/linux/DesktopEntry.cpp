/*
 * Looks up an installed application by its id or by the scheme of an address, and starts it as a
 * process of its own. Folders are searched in the order Qt gives them, and the first usable entry
 * wins. Its Exec line becomes a word list, so no shell is involved.
 */
#include "platform/linux/DesktopEntry.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.DesktopEntry")

QHash<QString, QString> readMainGroup(const QString &path)
{
    QHash<QString, QString> values;
    QFile file(path);
    bool inMainGroup = false;
    // A file that does not open is at its end at once and gives no values.
    for (file.open(QIODevice::ReadOnly); !file.atEnd();) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup)
            values.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return values;
}

// For "viewer --new %U" the last word becomes the address, or is dropped when there is none. Other
// two-character placeholders, such as "%i", are always dropped.
QStringList commandOf(const QString &exec, const QString &url)
{
    QStringList command;
    for (const QString &word : QProcess::splitCommand(exec)) {
        const bool isPlaceholder = word.size() == 2 && word.startsWith(u'%');
        if (!isPlaceholder)
            command.append(word);
        else if (word.toLower() == "%u" && !url.isEmpty())
            command.append(url);
    }
    return command;
}

} // namespace

std::optional<DesktopEntry> DesktopEntry::find(const QString &idOrUrl)
{
    // A colon tells an address from an id: "mailto:x" asks for the type "x-scheme-handler/mailto".
    const bool isUrl = idOrUrl.contains(u':');
    const QString handledType = "x-scheme-handler/" + idOrUrl.section(u':', 0, 0);
    // An entry of the user's overrides the system's of the same name.
    QSet<QString> seen;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        for (const QFileInfo &file : QDir(folder).entryInfoList({"*.desktop"}, QDir::Files)) {
            if (seen.contains(file.fileName()) || (!isUrl && file.completeBaseName() != idOrUrl))
                continue;
            // Noted before the entry is judged, so that a hidden one also masks its namesakes in
            // later folders.
            seen.insert(file.fileName());
            const QHash<QString, QString> values = readMainGroup(file.filePath());
            if (values["Hidden"] == "true" || (isUrl && !values["MimeType"].split(u';').contains(handledType)))
                continue;
            if (const QStringList command = commandOf(values["Exec"], isUrl ? idOrUrl : ""); !command.isEmpty())
                return DesktopEntry{command};
        }
    }
    return std::nullopt;
}

void DesktopEntry::start() const
{
    // find() gives no entry with an empty command, which first() could not take.
    if (!QProcess::startDetached(command.first(), command.sliced(1)))
        qCWarning(lc) << "Cannot start" << command.first();
}

} // namespace platform
