// Writes one zHCI set message on a TCP connection of its own, and collects the answer.
#pragma once

#include <QDateTime>
#include <QTcpSocket>

namespace plclib {

/// No HTTP client can speak this dialect: the request has no target, its lines end with LF alone, and the answer is
/// bare JSON up to the end of the connection. It reports once, and only after its constructor has returned.
class PutExchange : public QObject
{
    Q_OBJECT

public:
    PutExchange(const QString &ipAddress, quint16 port, const QByteArray &body, QObject *parent);
    ~PutExchange() override;

    static QByteArray request(const QByteArray &body, const QDateTime &localTime);

signals:
    /// An answer beyond the size limit counts as empty.
    void answered(const QByteArray &answer);
    void failed(const QString &errorText);

private:
    void read();
    void onError(QAbstractSocket::SocketError error);
    void hangUp();

    QTcpSocket _socket;
    QByteArray _answer;
};

} // namespace plclib
