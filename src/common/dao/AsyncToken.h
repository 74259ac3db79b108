// The pending outcome of an operation that talks to a peer.
#pragma once

#include "common/dao/Fault.h"

#include <QPointer>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>

namespace common {

class AsyncToken;

/// Null stands for "nothing to wait for".
using Token = std::shared_ptr<AsyncToken>;
/// One operation of a Sequence or a ParallelCommand.
using Step = std::function<Token()>;
using Steps = QList<Step>;

/// The token and the message of an event are those of the token that it was first applied to.
struct ResultEvent
{
    /// The body of a cloud answer as a QString, or whatever the operation has made of it.
    QVariant result;
    std::weak_ptr<AsyncToken> token;
    QVariant message;
};

struct FaultEvent
{
    Fault fault;
    std::weak_ptr<AsyncToken> token;
    QVariant message;
};

/// Each responder hears one outcome. A result handler may throw when it cannot use the result: it and the responders
/// after it then get a fault instead. A responder added after the outcome hears nothing; see AsyncTokenCacheResponse.
class AsyncToken : public std::enable_shared_from_this<AsyncToken>
{
public:
    using ResultHandler = std::function<void(const ResultEvent &)>;
    using FaultHandler = std::function<void(const FaultEvent &)>;

    /// Either handler may be empty.
    struct Responder
    {
        ResultHandler onResult;
        FaultHandler onFault;
    };

    /// Make it with std::make_shared. The message is any value of the caller, and comes back with the outcome.
    explicit AsyncToken(QVariant message = {}) : _message(std::move(message)) { }
    Q_DISABLE_COPY_MOVE(AsyncToken)
    virtual ~AsyncToken() = default;

    /// The handlers are not called once the receiver is gone.
    void addResponder(const QObject *receiver, ResultHandler onResult, FaultHandler onFault = {});
    /// For handlers that own all that they use.
    virtual void addResponder(Responder responder);

    QVariant result() const { return _result; }
    QVariant message() const { return _message; }

    // For the token's producer.
    void applyResult(ResultEvent event = {});
    void applyFault(FaultEvent event);

protected:
    virtual void remember(const ResultEvent &) { }
    virtual void remember(const FaultEvent &) { }

private:
    template <typename Event>
    void sign(Event &event);

    std::deque<Responder> _responders;
    QVariant _result;
    QVariant _message;
};

} // namespace common
