// A field for a calendar date, chosen on a DatePickerView. Its value is a text of common::DateTimeISO8601.
#pragma once

#include "ui/forms/PickerField.h"

namespace ui {

class DatePicker : public ui::PickerField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")

public:
    explicit DatePicker(QObject *parent = nullptr);

private:
    QString labelOf(const QString &value) const override;
    ViewFactory selector(const QString &title) override;
};

} // namespace ui
