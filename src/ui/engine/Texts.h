// The text bundles as layouts see them: `Texts.get(key)`.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ui {

class Texts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString get(const QString &key, const QStringList &parameters = {});
};

} // namespace ui
