// One choice of a StyledButtonBar.
#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ui {

class BarData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Also the button's accessible name, so give one even where the bar shows no labels.
    Q_PROPERTY(QString label MEMBER _label NOTIFY labelChanged)
    Q_PROPERTY(QVariant value MEMBER _value NOTIFY valueChanged)
    /// Selects the button's icons, such as "InfraredAuto".
    Q_PROPERTY(QString styleName MEMBER _styleName NOTIFY styleNameChanged)

public:
    using QObject::QObject;
    BarData(QString label, QVariant value, QString styleName, QObject *parent)
        : QObject(parent), _label(std::move(label)), _value(std::move(value)), _styleName(std::move(styleName))
    { }

signals:
    void labelChanged();
    void valueChanged();
    void styleNameChanged();

private:
    QString _label;
    QVariant _value;
    QString _styleName;
};

} // namespace ui
