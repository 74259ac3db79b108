// Finds the address of a gateway's web interface: at its own portal where it has local access, else in the cloud.
#pragma once

#include "domvari/model/DomvariGatewayModel.h"
#include "platform/Timer.h"

namespace domvari {

class DomvariModel;

/// The carousel has one for opening, the web view one for reloading.
class GatewayOpener : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds CONNECTION_TIMEOUT{60};

    explicit GatewayOpener(DomvariModel &model);

    /// Makes the gateway the model's current one and starts; an opening under way is dropped. Without a gateway it
    /// takes the one that the model's `urlArgs` name, or else the current one, or else the one tapped last. False when
    /// there is none of them.
    bool open(GatewayPtr gateway = {});
    /// Whatever is still to come is ignored.
    void cancel();
    bool isBusy() const { return _connectionTimeout.running(); }

signals:
    /// An http or https address, and what is to be appended to it.
    void resolved(const QString &address, const QString &fragment);
    /// The text is also the gateway's errorString. After a time-out, resolved() may still follow.
    void failed(const QString &errorString);

private:
    GatewayPtr findSource() const;
    void proceed();
    /// The record's local address is where the gateway alone answers now.
    bool isAtTheGateway() const;
    void logInLocally();
    void askCloud();
    void show(const QString &address);
    void fail(const QString &errorString);

    DomvariModel &_model;
    GatewayPtr _gateway;
    /// The receiver of everything that belongs to the opening under way.
    std::unique_ptr<QObject> _opening;
    bool _isLoggingIn = false;
    bool _hasAskedCloud = false;
    platform::Timer _connectionTimeout{CONNECTION_TIMEOUT, 1};
};

} // namespace domvari
