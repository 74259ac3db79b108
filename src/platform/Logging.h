// Decides which of Qt's logging categories write, and how a line looks.
//
// A class logs through a category of its own, named after it:
//     Q_LOGGING_CATEGORY(lc, "de.zumrak.common.utils.Example")
// with qCCritical for ERROR, qCWarning, qCInfo and qCDebug. A line that is switched off is never built.
#pragma once

#include <QList>
#include <QRegularExpression>

#include <optional>

namespace platform {

/// From the most to the least severe.
enum class LogLevel { Fatal, Error, Warn, Info, Debug, All };

/// Takes the name in any case, with blanks around it.
std::optional<LogLevel> logLevelNamed(const QString &name);

/// Replaces the set-up for all loggers, Qt's own too. With filters, only a logger whose name matches one writes.
void configureLogging(LogLevel level, const QList<QRegularExpression> &filters);

} // namespace platform
