#include "ui/engine/Layouts.h"

#include <QFile>
#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

/// tamberu_qml_module() leaves a signpost for each namespace.
QString moduleFolderOf(const QString &nameSpace)
{
    QFile signpost(u":/layouts/"_s + nameSpace);
    return signpost.open(QIODevice::ReadOnly) ? QString::fromUtf8(signpost.readAll()).trimmed() : QString();
}

} // namespace

QUrl layoutUrlOf(const QMetaObject &type)
{
    for (const QMetaObject *candidate = &type; candidate; candidate = candidate->superClass()) {
        const QStringList names = QString::fromLatin1(candidate->className()).split(u"::"_s);
        const QString path = u":%1/%2Layout.qml"_s.arg(moduleFolderOf(names.first()), names.last());
        if (QFile::exists(path))
            return QUrl(u"qrc"_s + path);
    }
    return {};
}

} // namespace ui
