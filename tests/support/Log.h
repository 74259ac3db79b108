// Collects the log of a test, and fails the test for every warning or error that it has not announced.
#pragma once

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

namespace test {

/// Patterns are regular expressions, searched in the line as the application would write it.
class Log
{
public:
    Log();
    ~Log();
    Q_DISABLE_COPY_MOVE(Log)

    /// Lines like this may appear.
    void allow(const QString &pattern);
    /// A line like this must appear before the test ends.
    void expect(const QString &pattern);

    QStringList lines() const;
    qsizetype count(const QString &pattern) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex _mutex;
    QStringList _lines;
    QStringList _complaints;
    QList<QRegularExpression> _allowed;
    QStringList _expected;
    QtMessageHandler _previous;
};

} // namespace test
