#include "ipcam/messages/P2PIPCamStructuredMsg.h"

#include "ipcam/utils/WireText.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

namespace ipcam {
namespace {

QByteArray datagramOf(quint8 type, QByteArrayView body, quint32 ackno)
{
    platform::ByteWriter writer;
    writer.u8(P2PIPCamStructuredMsg::HEADER_VERID).u8(type).u16(quint16(body.size())).u32(0).u32(ackno).bytes(body);
    return writer.data();
}

} // namespace

P2PIPCamStructuredMsg::P2PIPCamStructuredMsg(QByteArray datagram) : _datagram(std::move(datagram))
{
    platform::ByteReader reader(_datagram);
    _verId = reader.u8();
    _msgType = reader.u8();
    _payload = reader.u16();
    _seqno = reader.u32();
    _ackno = reader.u32();
}

P2PIPCamStructuredMsg::P2PIPCamStructuredMsg(quint8 type, QByteArrayView body, quint32 ackno)
    : P2PIPCamStructuredMsg(datagramOf(type, body, ackno))
{ }

QString P2PIPCamStructuredMsg::toString() const
{
    return QString("P2PIPCamStructuredMsg msg_type= %1 payload= %2 seqno= %3 ackno= %4")
        .arg(hexToString(_msgType))
        .arg(_payload)
        .arg(_seqno)
        .arg(_ackno);
}

} // namespace ipcam
