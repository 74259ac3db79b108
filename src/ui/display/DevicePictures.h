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
    /// Unless `lit`, a drawing shows its status lights dark: it draws them in STATUS_LIGHT, which then gives way to
    /// the colour of a light that is off.
    Q_INVOKABLE static QUrl source(const QString &path, const QString &image, const QString &defaultImage,
                                   bool lit = true);

    static constexpr auto STATUS_LIGHT = "#2FB673";
    static constexpr auto LIGHT_OFF = "#DDE2E7";
};

} // namespace ui
