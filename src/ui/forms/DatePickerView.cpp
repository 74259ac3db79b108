#include "ui/forms/DatePickerView.h"

#include "common/utils/Assign.h"
#include "common/utils/DateTimeISO8601.h"
#include "platform/Clock.h"

#include <QLocale>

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
    const QDate stored = common::DateTimeISO8601::fromString(value).toLocalTime().date();
    return value.isEmpty() || !stored.isValid() ? today() : stored;
}

} // namespace

DatePickerView::DatePickerView(DatePicker *field, const QString &title)
    : PickerView(field, title), _selectedDate(startingDate(field->value())), _firstYear(std::min(FIRST_YEAR, year())),
      _lastYear(std::max(today().year(), year()))
{ }

QStringList DatePickerView::monthNames()
{
    QStringList names;
    for (int month = 1; month <= MONTHS; ++month)
        names.append(QLocale().standaloneMonthName(month));
    return names;
}

bool DatePickerView::isMonthFirst()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    return format.indexOf(u'M') < format.indexOf(u'd');
}

void DatePickerView::select(int year, int month, int day)
{
    const QDate date(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
    if (date.isValid())
        common::assign(this, _selectedDate, date, &DatePickerView::selectedDateChanged);
}

QString DatePickerView::chosenValue() const
{
    // The text is in UTC. At noon it names the same day as the local date nearly everywhere; at midnight it would
    // name the day before anywhere east of Greenwich.
    return common::DateTimeISO8601::toString(QDateTime(_selectedDate, QTime(12, 0)));
}

} // namespace ui
