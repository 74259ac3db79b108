// A datagram of the cameras' protocol: a header of 12 bytes, big-endian, and a body.
#pragma once

#include <QString>

namespace ipcam {

class P2PIPCamStructuredMsg
{
public:
    static constexpr qsizetype HEADER_LEN = 12;
    static constexpr quint8 HEADER_VERID = 0xA0;

    /// A received datagram, which is shared and not copied. One that is too short reads as zeros.
    explicit P2PIPCamStructuredMsg(QByteArray datagram);
    /// A message to send.
    explicit P2PIPCamStructuredMsg(quint8 type, QByteArrayView body = {}, quint32 ackno = 0);

    quint8 verId() const { return _verId; }
    quint8 msgType() const { return _msgType; }
    /// What the sender says about the body's length; the body may be longer or shorter.
    quint16 payload() const { return _payload; }
    quint32 seqno() const { return _seqno; }
    quint32 ackno() const { return _ackno; }
    QByteArrayView body() const { return QByteArrayView(_datagram).sliced(std::min(HEADER_LEN, _datagram.size())); }

    /// The bytes on the wire.
    const QByteArray &command() const { return _datagram; }
    /// For the log. It tells nothing of the body.
    QString toString() const;

private:
    QByteArray _datagram;
    quint8 _verId;
    quint8 _msgType;
    quint16 _payload;
    quint32 _seqno;
    quint32 _ackno;
};

/// The base of a message that is received. One with fields in its body hides readBody() with its own.
template <quint8 Type>
struct ReceivedMsg : P2PIPCamStructuredMsg
{
    static constexpr quint8 MSG_TYPE = Type;

    /// False when the datagram is to be dropped.
    bool readBody() { return true; }
};

} // namespace ipcam
