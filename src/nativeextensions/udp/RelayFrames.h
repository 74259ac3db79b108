// The frames that travel over the connection to the UDP relay.
#pragma once

#include <QByteArrayList>
#include <QString>

namespace nativeextensions::RelayFrames {

QByteArray send(const QByteArray &payload, const QString &address, quint16 port, quint16 localPort);
QByteArray listen(quint16 port);
QByteArray close(quint16 port);

/// Cuts what one connection delivers into the payloads of its datagrams.
class Reader
{
public:
    /// No datagram is longer, so a longer frame means that the stream has lost its step.
    static constexpr quint32 MAX_PAYLOAD_SIZE = 65535;

    /// The payloads that these bytes complete.
    QByteArrayList feed(QByteArrayView bytes);
    /// After a frame that is too long nothing more is read.
    bool isBroken() const { return _broken; }

private:
    QByteArray _buffer;
    bool _broken = false;
};

} // namespace nativeextensions::RelayFrames
