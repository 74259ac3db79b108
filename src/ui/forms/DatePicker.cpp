#include "ui/forms/DatePicker.h"

#include "common/utils/DateTimeISO8601.h"
#include "common/utils/LocalizationUtils.h"
#include "ui/forms/DatePickerView.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.common.components.DatePicker")

/// Qt knows only a long and a short style; the medium one is the long one without weekday and with a short month.
QString mediumDateFormat(const QLocale &locale)
{
    static const QRegularExpression WEEKDAY(u"^dddd[, ]*|[, ]*dddd"_s);
    return locale.dateFormat(QLocale::LongFormat).remove(WEEKDAY).replace(u"MMMM"_s, u"MMM"_s);
}

} // namespace

DatePicker::DatePicker(QObject *parent) : PickerField(parent) { }

QString DatePicker::valueOf(QDate day)
{
    return common::DateTimeISO8601::toString(QDateTime(day, QTime(12, 0), Qt::UTC));
}

QDate DatePicker::dayOf(const QString &value)
{
    return value.isEmpty() ? QDate() : common::DateTimeISO8601::fromString(value).toUTC().date();
}

QString DatePicker::labelOf(const QString &value) const
{
    const QLocale locale = common::LocalizationUtils::locale();
    return locale.toString(dayOf(value), mediumDateFormat(locale));
}

ViewFactory DatePicker::selector(const QString &title)
{
    qCDebug(lc) << "open date picker view";
    return viewOf<DatePickerView>(this, title);
}

} // namespace ui
