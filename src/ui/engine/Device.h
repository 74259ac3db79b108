// The kind of device as layouts see it: `Device.isPhone`.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

class Device : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDesktop MEMBER _isDesktop CONSTANT)
    Q_PROPERTY(bool isTablet MEMBER _isTablet CONSTANT)
    Q_PROPERTY(bool isPhone MEMBER _isPhone CONSTANT)
    Q_PROPERTY(bool isAndroid MEMBER _isAndroid CONSTANT)
    Q_PROPERTY(bool isIOS MEMBER _isIOS CONSTANT)

public:
    explicit Device(QObject *parent = nullptr);

private:
    bool _isDesktop;
    bool _isTablet;
    bool _isPhone;
    bool _isAndroid;
    bool _isIOS;
};

} // namespace ui
