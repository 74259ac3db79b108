/*
 * Holds the level and the filters and passes both on together, at construction and after either is
 * set, so that setting one leaves the other in force.
 */
#include "common/utils/LogTarget.h"

namespace common {

LogTarget::LogTarget()
{
    platform::configureLogging(_logLevel, _filters);
}

void LogTarget::setLevel(const QString &name)
{
    _logLevel = platform::logLevelNamed(name).value_or(platform::LogLevel::Error);
    platform::configureLogging(_logLevel, _filters);
}

void LogTarget::setFilters(const QString &patterns)
{
    _filters.clear();
    for (const QString &item : patterns.split(u',')) {
        const QString pattern = item.trimmed();
        // An empty expression would match any text.
        if (pattern.isEmpty())
            continue;
        // "de.zumrak" becomes "de\.zumrak", which no longer matches "dexzumrak".
        const QRegularExpression filter(QString(pattern).replace(u'.', "\\."));
        _filters.append(filter.isValid() ? filter : QRegularExpression(QRegularExpression::escape(pattern)));
    }
    platform::configureLogging(_logLevel, _filters);
}

} // namespace common
