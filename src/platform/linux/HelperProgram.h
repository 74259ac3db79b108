// The desktop's helper programs, such as xdg-open, which tell only by their exit status whether they did their task.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace platform::HelperProgram {

/// Runs `program` as a child of `owner`. `fail` hears why, when it does not start or ends with a status other
/// than 0; then or at its end the process goes.
void start(QObject *owner, const QString &program, const QStringList &arguments,
           const std::function<void(const char *why)> &fail);

/// Ends the helpers of `owner` that still run, without telling of it. What they started goes on without them.
void endAll(QObject *owner);

} // namespace platform::HelperProgram
