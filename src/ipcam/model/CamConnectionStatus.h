// How the current camera is reached, in words for the live view.
#pragma once

#include <QObject>

namespace ipcam {

class CamConnectionStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY textChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString autoReconnectInfo READ autoReconnectInfo NOTIFY autoReconnectInfoChanged)

public:
    enum class Status { Unknown, Connecting, Lan, P2p, Relay };
    Q_ENUM(Status)

    using QObject::QObject;

    /// Counts as a reconnection unless it is the first since disconnect().
    void connecting() { change(Status::Connecting, {}); }
    void lanConnected(const QString &address = {}) { change(Status::Lan, address); }
    void p2pConnected(const QString &address = {}) { change(Status::P2p, address); }
    void relayConnected(const QString &address = {}) { change(Status::Relay, address); }
    /// Tells nobody, so that a screen on its way out keeps its text.
    void disconnect();

    Status status() const { return _status; }
    QString text() const;
    QString autoReconnectInfo() const;

signals:
    void autoReconnectInfoChanged();
    void textChanged();

private:
    void change(Status status, const QString &address);

    Status _status = Status::Unknown;
    QString _address;
    int _autoReconnectCount = 0;
};

} // namespace ipcam
