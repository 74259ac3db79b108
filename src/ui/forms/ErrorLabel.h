// A message about a whole form. It takes no room while its errorString is empty.
#pragma once

#include "ui/forms/FormField.h"

namespace ui {

class ErrorLabel : public ui::FormField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")
    Q_PROPERTY(QString text READ errorString NOTIFY errorStringChanged)

public:
    explicit ErrorLabel(QObject *parent = nullptr) : FormField(parent) { }
};

} // namespace ui
