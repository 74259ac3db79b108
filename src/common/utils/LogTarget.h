// Sets logging up for the whole process: the level from which lines are written, and which loggers may write.
#pragma once

#include "platform/Logging.h"

namespace common {

class LogTarget
{
public:
    /// Starts at ERROR, without filters.
    LogTarget();

    /// A name that is no level selects ERROR.
    void setLevel(const QString &name);
    /// Regular expressions separated by commas, in which "." is a dot. One that is not valid is taken literally.
    void setFilters(const QString &patterns);

private:
    platform::LogLevel _logLevel = platform::LogLevel::Error;
    QList<QRegularExpression> _filters;
};

} // namespace common
