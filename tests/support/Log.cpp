/*
 * Takes over Qt's message handler for the lifetime of a Log and judges the collected lines in its
 * destructor. The handler is a static function, so it finds its object through a global pointer;
 * it adds lines under a mutex, since messages can come from any thread. Warnings and worse are
 * also kept as complaints, which must match an allowed pattern at the end.
 */
#include "support/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>

namespace test {
namespace {

std::atomic<Log *> currentLog = nullptr;

/// The long runs write millions of lines.
constexpr qsizetype MAX_KEPT_LINES = 20000;
constexpr qsizetype LINES_SHOWN_ON_FAILURE = 40;

} // namespace

Log::Log()
{
    currentLog = this;
    _previous = qInstallMessageHandler(&Log::handle);

    // What Qt WebEngine says of itself when it is first loaded, and of a machine without a graphics card.
    allow("QWebEngine\\w+ is neither a QObject, nor default- and copy-constructible");
    allow("No suitable graphics backend found");
}

Log::~Log()
{
    qInstallMessageHandler(_previous);
    currentLog = nullptr;

    // A warning that repeats word for word is reported once.
    _complaints.removeDuplicates();
    for (const QString &line : _complaints) {
        if (std::ranges::none_of(_allowed, [&](const auto &pattern) { return line.contains(pattern); }))
            ADD_FAILURE() << "unexpected in the log: " << line.toStdString();
    }
    for (const QString &pattern : _expected)
        EXPECT_GT(count(pattern), 0) << "missing from the log: " << pattern.toStdString();
    if (testing::Test::HasFailure() && !_lines.isEmpty()) {
        const QStringList tail = _lines.last(std::min(_lines.size(), LINES_SHOWN_ON_FAILURE));
        std::cout << "The end of the log:\n" << tail.join(u'\n').toStdString() << '\n';
    }
}

void Log::allow(const QString &pattern)
{
    _allowed.append(QRegularExpression(pattern));
}

void Log::expect(const QString &pattern)
{
    // Without this, an expected warning would itself count as a complaint.
    allow(pattern);
    _expected.append(pattern);
}

QStringList Log::lines() const
{
    const QMutexLocker lock(&_mutex);
    return _lines;
}

qsizetype Log::count(const QString &pattern) const
{
    return lines().filter(QRegularExpression(pattern)).size();
}

void Log::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = qFormatLogMessage(type, context, message);
    // Qt ends the process after a fatal message, so the destructor would not get to show it.
    if (type == QtFatalMsg)
        std::cerr << line.toStdString() << '\n';
    if (Log *log = currentLog) {
        const QMutexLocker lock(&log->_mutex);
        // The oldest line makes room; complaints are a separate list and are not trimmed with it.
        if (log->_lines.size() == MAX_KEPT_LINES)
            log->_lines.removeFirst();
        log->_lines.append(line);
        if (type != QtDebugMsg && type != QtInfoMsg)
            log->_complaints.append(line);
    }
}

} // namespace test
