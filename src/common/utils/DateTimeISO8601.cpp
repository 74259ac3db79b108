/*
 * Reads date texts by position rather than by layout. The zone offset is cut off the end first,
 * then the remaining runs of digits are taken in order as year, month, day, hour, minute, second
 * and fraction, whatever stands between them. The offset has to go first, or its digits would pass
 * for further fields.
 */
#include "common/utils/DateTimeISO8601.h"

#include <QRegularExpression>

#include <array>

namespace common::DateTimeISO8601 {
namespace {

/// Longer runs of digits are no date, and would overflow the calendar arithmetic.
constexpr int MAX_FIELD_DIGITS = 6;

/// Cuts a zone offset off the end of the text and returns it in seconds east of UTC.
int takeOffset(QString &text)
{
    // An offset counts only after a time, so the "-05" that ends "2024-03-05" stays a day.
    static const QRegularExpression zone(R"([Tt ][0-9:.,]+ ?(([+-])([0-9]{2})(?::?([0-9]{2}))?)$)");
    const QRegularExpressionMatch match = zone.match(text);
    if (!match.hasMatch())
        return 0;
    const int seconds = match.captured(3).toInt() * 3600 + match.captured(4).toInt() * 60;
    const bool isWest = match.captured(2) == "-";
    text.truncate(match.capturedStart(1));
    return isWest ? -seconds : seconds;
}

} // namespace

QDateTime fromString(const QString &text)
{
    if (text.isEmpty())
        return {QDate(1899, 12, 31), QTime(0, 0)};

    QString local = text.trimmed();
    const int offset = takeOffset(local);

    static const QRegularExpression digits("[0-9]+");
    std::array<qint64, 7> fields{};
    auto runs = digits.globalMatch(local);
    for (size_t i = 0; i < fields.size() && runs.hasNext(); ++i) {
        const QString run = runs.next().captured();
        const bool isFraction = i == fields.size() - 1;
        if (!isFraction && run.size() > MAX_FIELD_DIGITS)
            return {};
        // Digits after the second are a decimal fraction: "5" becomes 500 ms, and "123456" is cut
        // to 123 ms.
        fields[i] = (isFraction ? run.leftJustified(3, u'0', true) : run).toInt();
    }

    const auto [year, month, day, hour, minute, second, millisecond] = fields;
    // Counts on from 1 January, so 30 February 2024 becomes 1 March, and "2024" alone, with month
    // and day 0, becomes 30 November 2023.
    const QDate date = QDate(int(year < 100 ? 1900 + year : year), 1, 1).addMonths(int(month) - 1).addDays(day - 1);
    // The offset is east of UTC and so is subtracted: 12:00+02:00 is 10:00 UTC.
    return date.startOfDay(Qt::UTC).addSecs(hour * 3600 + minute * 60 + second - offset).addMSecs(millisecond);
}

QString toString(const QDateTime &date)
{
    return date.isValid() ? date.toUTC().toString("yyyy-MM-dd'T'HH:mm:ss'Z'") : "not set";
}

} // namespace common::DateTimeISO8601
