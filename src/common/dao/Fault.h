// Why an asynchronous call has failed.
#pragma once

#include <QMetaType>
#include <QString>

#include <stdexcept>

namespace common {

struct Fault
{
    static constexpr auto IO_ERROR = "IOErrorEvent";
    static constexpr auto SECURITY_ERROR = "SecurityError";
    static constexpr auto TIMEOUT = "timeout";
    static constexpr auto AUTH_IS_EMPTY = "authIsEmpty";

    /// An HTTP status, one of the constants above, or "error" and a number when an answer could not be used.
    QString code;
    QString message;
    QString detail;
    /// The reason that the cloud gives for a refusal.
    QString rootCause;

    /// The fault of an answer whose handling has thrown.
    static Fault of(const std::exception &exception);

    /// No answer came that could be trusted: the connection failed or was not safe, or the time ran out.
    bool isUnanswered() const { return code == IO_ERROR || code == SECURITY_ERROR || code == TIMEOUT; }

    bool operator==(const Fault &) const = default;
};

/// Thrown by whoever reads an answer and cannot use it.
class AnswerError : public std::runtime_error
{
public:
    explicit AnswerError(const QString &message, int number = 0)
        : std::runtime_error(message.toStdString()), _number(number)
    { }

    int number() const { return _number; }

private:
    int _number;
};

} // namespace common
