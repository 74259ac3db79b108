// The date texts of the cloud and of the date field.
#pragma once

#include <QDateTime>

namespace common::DateTimeISO8601 {

/// Lenient: missing fields count as 0 and fields out of range carry over. Without an offset the text is in UTC.
/// The empty text gives the empty date, 31 December 1899 in local time; absurd numbers give an invalid date.
QDateTime fromString(const QString &text);

/// In UTC, to the second; "not set" for an invalid date.
QString toString(const QDateTime &date);

} // namespace common::DateTimeISO8601
