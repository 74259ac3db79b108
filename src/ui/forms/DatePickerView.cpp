/*
 * Keeps one whole date behind three wheels. A turned wheel comes in through select(), whose single
 * signal refreshes day, month, year and the month's length together, and chosenValue() turns the
 * date into the field's text.
 */
#include "ui/forms/DatePickerView.h"

#include "common/utils/Assign.h"
#include "common/utils/LocalizationUtils.h"
#include "platform/Clock.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int FIRST_YEAR = 1900;
constexpr int MONTHS = 12;

QDate today()
{
    return platform::Clock::current().now().toLocalTime().date();
}

QDate startingDate(const QString &value)
{
    const QDate stored = DatePicker::dayOf(value);
    return stored.isValid() ? stored : today();
}

} // namespace

// The years are initialized after _selectedDate, which year() reads. A stored date in 1890 widens
// the range to begin there instead of 1900.
DatePickerView::DatePickerView(DatePicker *field, const QString &title)
    : PickerView(field, title), _selectedDate(startingDate(field->value())), _firstYear(std::min(FIRST_YEAR, year())),
      _lastYear(std::max(today().year(), year()))
{ }

QStringList DatePickerView::monthNames()
{
    const QLocale locale = common::LocalizationUtils::locale();
    QStringList names;
    for (int month = 1; month <= MONTHS; ++month)
        names.append(locale.standaloneMonthName(month));
    return names;
}

bool DatePickerView::isMonthFirst()
{
    const QString format = common::LocalizationUtils::locale().dateFormat(QLocale::ShortFormat);
    return format.indexOf(u'M') < format.indexOf(u'd');
}

void DatePickerView::select(int year, int month, int day)
{
    // Going from 31 January to February 2023 gives min(31, 28), so the 28th. A month of 13 makes
    // no valid date and leaves the selection alone.
    const QDate date(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
    if (date.isValid())
        common::assign(this, _selectedDate, date, &DatePickerView::selectedDateChanged);
}

QString DatePickerView::chosenValue() const
{
    return DatePicker::valueOf(_selectedDate);
}

} // namespace ui
