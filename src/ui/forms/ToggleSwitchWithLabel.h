// An on/off switch with a caption.
#pragma once

#include "common/utils/Assign.h"
#include "ui/forms/CheckableField.h"

namespace ui {

class ToggleSwitchWithLabel : public ui::CheckableField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit ToggleSwitchWithLabel(QObject *parent = nullptr) : CheckableField(parent) { }

    QString label() const { return _label; }
    // QML bindings on the property follow labelChanged, its NOTIFY signal. Change _label through
    // this setter rather than directly, or a caption already shown would keep its old text.
    void setLabel(const QString &label) { common::assign(this, _label, label, &ToggleSwitchWithLabel::labelChanged); }

signals:
    void labelChanged();

private:
    QString _label;
};

} // namespace ui
