// The screen on which the date of a DatePicker is set, with a wheel each for day, month and year.
#pragma once

#include "ui/forms/DatePicker.h"
#include "ui/forms/PickerView.h"

#include <QDate>

namespace ui {

class DatePickerView : public ui::PickerView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(int day READ day NOTIFY selectedDateChanged)
    Q_PROPERTY(int month READ month NOTIFY selectedDateChanged)
    Q_PROPERTY(int year READ year NOTIFY selectedDateChanged)
    Q_PROPERTY(int daysInMonth READ daysInMonth NOTIFY selectedDateChanged)
    Q_PROPERTY(int firstYear MEMBER _firstYear CONSTANT)
    Q_PROPERTY(int lastYear MEMBER _lastYear CONSTANT)
    Q_PROPERTY(QStringList monthNames READ monthNames CONSTANT)
    Q_PROPERTY(bool monthFirst READ isMonthFirst CONSTANT)

public:
    /// Starts at the field's date, or at today.
    DatePickerView(DatePicker *field, const QString &title);

    int day() const { return _selectedDate.day(); }
    int month() const { return _selectedDate.month(); }
    int year() const { return _selectedDate.year(); }
    int daysInMonth() const { return _selectedDate.daysInMonth(); }
    static QStringList monthNames();
    /// Whether the user's language writes the month before the day.
    static bool isMonthFirst();

    /// A day that the month does not have becomes its last.
    Q_INVOKABLE void select(int year, int month, int day);

signals:
    void selectedDateChanged();

private:
    QString chosenValue() const override;

    QDate _selectedDate;
    int _firstYear;
    int _lastYear;
};

} // namespace ui
