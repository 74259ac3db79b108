// A check box beside a text that may hold emphasis and links.
#pragma once

#include "common/utils/Assign.h"
#include "ui/forms/CheckableField.h"

namespace ui {

class RichTextCheckBox : public ui::CheckableField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")
    Q_PROPERTY(QString textFlow READ textFlow WRITE setTextFlow NOTIFY textFlowChanged)

public:
    explicit RichTextCheckBox(QObject *parent = nullptr) : CheckableField(parent) { }

    /// Markup with `<b>`, `<i>`, `<br>` and `<a href>`: for the application's own texts only.
    QString textFlow() const { return _textFlow; }
    void setTextFlow(const QString &markup)
    {
        common::assign(this, _textFlow, markup, &RichTextCheckBox::textFlowChanged);
    }

signals:
    void textFlowChanged();
    void linkActivated(const QString &link);

private:
    QString _textFlow;
};

} // namespace ui
