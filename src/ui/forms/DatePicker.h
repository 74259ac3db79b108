// A field for a calendar date, chosen on a DatePickerView. Its value is a text of common::DateTimeISO8601.
#pragma once

#include "ui/forms/PickerField.h"

#include <QDate>

namespace ui {

class DatePicker : public ui::PickerField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")

public:
    explicit DatePicker(QObject *parent = nullptr);

    /// A day is written as its noon in UTC and read as the UTC date of the text, so that the cloud gets the day that
    /// was chosen. The device's own noon would name another day where its clock is twelve hours or more off UTC.
    static QString valueOf(QDate day);
    /// Invalid for an empty or unreadable value.
    static QDate dayOf(const QString &value);

private:
    QString labelOf(const QString &value) const override;
    ViewFactory selector(const QString &title) override;
};

} // namespace ui
