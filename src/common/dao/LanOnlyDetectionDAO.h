// Tells whether the cloud is within reach.
#pragma once

#include "common/dao/IDAO.h"
#include "common/utils/SuspendTimer.h"

#include <QPointer>
#include <QUrl>

namespace common {

struct LanOnlyEvent;

/// Combines the kind of connection, the system's word on the internet, and a ping that is repeated until it is
/// answered. The checks begin with the first listener and then never end.
class LanOnlyDetectionDAO : public QObject, public IDAO
{
    Q_OBJECT

public:
    static constexpr auto NAME = "LanOnlyDetectionDAO";

    enum class Status {
        UNDEFINED,
        ONLINE,   ///< the last contact with the cloud has succeeded
        OFFLINE,  ///< there is no connection at all
        LAN_ONLY, ///< there is a connection, but the cloud has not been reached
    };
    Q_ENUM(Status)

    using Listener = std::function<void(const LanOnlyEvent &)>;

    explicit LanOnlyDetectionDAO(QObject *parent = nullptr);

    QString name() const override { return NAME; }

    /// ONLINE and OFFLINE are reported only when they begin, LAN_ONLY at every occasion: a new listener that wants to
    /// know either of the first two asks status().
    void addListener(const QObject *receiver, Listener listener);
    void removeListener(const QObject *receiver);

    /// The outcome of a contact with the cloud. After a failure the pings resume.
    void changeOnlineStatus(bool online);

    Status status() const { return _status; }
    /// For diagnostics.
    QString statusInfo() const;

    /// Without an address the status never becomes ONLINE.
    void setCheckOnlineUrl(const QUrl &url) { _checkOnlineUrl = url; }
    void setCheckOnlineInterval(std::chrono::milliseconds interval) { _checkTimer.setDelay(interval); }
    void setCheckOnlineTimeout(std::chrono::milliseconds timeout) { _checkOnlineTimeout = timeout; }

private:
    struct Subscription
    {
        QPointer<const QObject> receiver;
        Listener listener;
    };

    void report(const QList<Subscription> &audience);
    void reportToAll() { report(QList(_subscriptions)); }
    void check();

    QList<Subscription> _subscriptions;
    Status _status = Status::UNDEFINED;
    bool _online = false;
    QUrl _checkOnlineUrl;
    std::chrono::milliseconds _checkOnlineTimeout{50'000};
    SuspendTimer _checkTimer{std::chrono::milliseconds(60'000)};
};

struct LanOnlyEvent
{
    LanOnlyDetectionDAO::Status status;
};

} // namespace common
