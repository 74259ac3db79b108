// Finds the file of a device's picture, for DeviceImage.
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ui {

class DevicePictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The picture `image` in the embedded folder `path`; else `defaultImage` there; else nothing.
    /// A name is a bare file name, and whatever its extension, a drawing of that name serves it.
    Q_INVOKABLE static QUrl source(const QString &path, const QString &image, const QString &defaultImage);
};

} // namespace ui
