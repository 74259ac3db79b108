// The colours that C++ needs as well as QML. Theme derives from this, and layouts read them there.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

class Colors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor muted READ muted CONSTANT)
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    Q_PROPERTY(QColor deep READ deep CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor inverse READ inverse CONSTANT)

public:
    static constexpr QRgb MUTED = 0xFF5B6876;
    static constexpr QRgb BRAND = 0xFF0B6E75;
    static constexpr QRgb DEEP = 0xFF0A3540;
    static constexpr QRgb DANGER = 0xFFB3261E;
    /// Text and icons on brand, deep, danger and black.
    static constexpr QRgb INVERSE = 0xFFFFFFFF;

    using QObject::QObject;

private:
    static QColor muted() { return MUTED; }
    static QColor brand() { return BRAND; }
    static QColor deep() { return DEEP; }
    static QColor danger() { return DANGER; }
    static QColor inverse() { return INVERSE; }
};

} // namespace ui
