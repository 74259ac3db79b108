/*
 * Holds one set of rules, which applyRules() turns into switches on each logging category.
 * configureLogging() fills the rules and then installs the filter, through which Qt passes the
 * existing categories and later each new one. The mutex guards the rules, because a category can
 * be created on another thread.
 */
#include "platform/Logging.h"

#include <QLoggingCategory>
#include <QMutex>

#include <algorithm>

namespace platform {
namespace {

constexpr auto LINE_FORMAT = "%{time hh:mm:ss.zzz} "
                             "%{if-debug}DEBUG%{endif}%{if-info}INFO%{endif}%{if-warning}WARN%{endif}"
                             "%{if-critical}ERROR%{endif}%{if-fatal}FATAL%{endif}"
                             " - %{category} - %{message}";

// Qt's own threads make categories too, and each new one passes the filter.
struct Rules
{
    QMutex mutex;
    LogLevel level = LogLevel::Error;
    QList<QRegularExpression> filters;
    QLoggingCategory::CategoryFilter qtFilter = nullptr;
};
Q_GLOBAL_STATIC(Rules, rules)

void applyRules(QLoggingCategory *category)
{
    // A category may still be created while the process shuts down, when the rules no longer
    // exist.
    if (rules.isDestroyed())
        return;
    const QMutexLocker lock(&rules->mutex);
    const QString name = category->categoryName();
    const bool mayWrite = rules->filters.isEmpty() || std::ranges::any_of(rules->filters, [&](const auto &filter) {
                              return name.contains(filter);
                          });

    // What Qt keeps silent by itself stays silent: its debug lines would show every key that is typed.
    const bool isOurs = name.startsWith("de.zumrak.");
    // Qt's filter must run first, because isEnabled() below reads what it decided.
    if (!isOurs && rules->qtFilter)
        rules->qtFilter(category);
    // With the level Warn (2), Error (1) and Warn (2) are switched on, Info (3) and Debug (4) off.
    // Fatal (0) switches off all four.
    for (const auto &[type, level] :
         {std::pair(QtCriticalMsg, LogLevel::Error), std::pair(QtWarningMsg, LogLevel::Warn),
          std::pair(QtInfoMsg, LogLevel::Info), std::pair(QtDebugMsg, LogLevel::Debug)})
        category->setEnabled(type, mayWrite && level <= rules->level && (isOurs || category->isEnabled(type)));
}

} // namespace

std::optional<LogLevel> logLevelNamed(const QString &name)
{
    // The position becomes the enum value, so this list must keep the order of LogLevel: "warn" is
    // found at 2, which is Warn.
    const qsizetype index =
        QStringList{"FATAL", "ERROR", "WARN", "INFO", "DEBUG", "ALL"}.indexOf(name.trimmed().toUpper());
    return index < 0 ? std::nullopt : std::optional(static_cast<LogLevel>(index));
}

void configureLogging(LogLevel level, const QList<QRegularExpression> &filters)
{
    qSetMessagePattern(LINE_FORMAT);
    {
        const QMutexLocker lock(&rules->mutex);
        rules->level = level;
        rules->filters = filters;
    }
    // The lock must be released by now, since installing runs applyRules(), which takes the same
    // mutex.
    const auto previous = QLoggingCategory::installFilter(applyRules);
    // On a second call the previous filter is applyRules itself. Stored as qtFilter, it would call
    // itself while holding the lock.
    if (previous != applyRules) {
        const QMutexLocker lock(&rules->mutex);
        rules->qtFilter = previous;
    }
}

} // namespace platform
