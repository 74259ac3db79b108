#include "ui/display/DevicePictures.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

QString drawingFor(const QString &fileName)
{
    // The names that device records carry for the pictures that belong to no model.
    static const QHash<QString, QString> STANDARD_NAMES = {
        {u"zumrak_default.png"_s, u"adapter_plain"_s},
        {u"Alien.png"_s, u"adapter_unknown"_s},
        {u"Peekbox.png"_s, u"camera"_s},
    };
    return STANDARD_NAMES.value(fileName, QFileInfo(fileName).completeBaseName()) + u".svg"_s;
}

QUrl find(const QString &path, const QString &fileName)
{
    // A name can come from a stored or synchronised record, and must not lead out of the folder.
    static const QRegularExpression BARE_NAME(uR"(\A\w[\w .-]*\z)"_s);
    if (!BARE_NAME.match(fileName).hasMatch())
        return {};
    const QDir folder(u':' + path);
    for (const QString &file : {folder.filePath(drawingFor(fileName)), folder.filePath(fileName)}) {
        if (QImageReader(file).canRead())
            return QUrl(u"qrc"_s + file);
    }
    return {};
}

/// The drawing as it looks with its lights off, as data that needs no file of its own.
QUrl unlit(const QUrl &drawing)
{
    QFile file(u':' + drawing.path());
    if (!drawing.path().endsWith(u".svg"_s) || !file.open(QIODevice::ReadOnly))
        return drawing;
    const QByteArray dark = file.readAll().replace(DevicePictures::STATUS_LIGHT, DevicePictures::LIGHT_OFF);
    return QUrl(u"data:image/svg+xml;base64,"_s + QString::fromLatin1(dark.toBase64()));
}

} // namespace

QUrl DevicePictures::source(const QString &path, const QString &image, const QString &defaultImage, bool lit)
{
    QUrl found = find(path, image);
    if (found.isEmpty())
        found = find(path, defaultImage);
    return lit ? found : unlit(found);
}

} // namespace ui
