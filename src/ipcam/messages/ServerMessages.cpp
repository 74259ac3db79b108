#include "ipcam/messages/ServerMessages.h"

#include "ipcam/utils/WireText.h"
#include "platform/ByteReader.h"

#include <QHostAddress>

namespace ipcam {
namespace {

constexpr qsizetype NAME_WIDTH = 20;
constexpr qsizetype HOST_WIDTH = 40;

QByteArray padded(const QString &text, qsizetype width)
{
    return text.toLatin1().leftJustified(width, '\0');
}

/// Each half of the device id stands in a field of its own.
QByteArray masterQuery(const QString &deviceId)
{
    return padded(deviceId.left(8), NAME_WIDTH) + padded(deviceId.mid(8, 8), NAME_WIDTH);
}

/// As for the master, but the first field ends with the rest of the MAC address.
QByteArray addressQuery(const QString &deviceId)
{
    return masterQuery(deviceId).replace(NAME_WIDTH - 4, 4, padded(deviceId.mid(8, 4), 4));
}

} // namespace

P2PIPCam_SERVERWHO1::P2PIPCam_SERVERWHO1(const QString &deviceId)
    : P2PIPCamStructuredMsg(MSG_TYPE, masterQuery(deviceId))
{ }

P2PIPCam_HPREQ::P2PIPCam_HPREQ(const QString &deviceId) : P2PIPCamStructuredMsg(MSG_TYPE, addressQuery(deviceId)) { }

P2PIPCam_RLREQ::P2PIPCam_RLREQ(const QString &deviceId) : P2PIPCamStructuredMsg(MSG_TYPE, addressQuery(deviceId)) { }

bool P2PIPCam_SERVERANS1::readBody()
{
    platform::ByteReader reader(body());
    username = fieldText(reader.bytes(NAME_WIDTH));
    for (QString *host : {&servers.p2pServer1, &servers.relayServer1, &servers.p2pServer2, &servers.relayServer2})
        *host = fieldText(reader.bytes(HOST_WIDTH));
    return reader.ok() || body().isEmpty();
}

QString P2PIPCam_SERVERANS1::toString() const
{
    return QString("MSGTYPE_SERVERANS1 username=%1 localP2P1=%2 localRelay1=%3 localP2P2=%4 localRelay2=%5")
        .arg(username, servers.p2pServer1, servers.relayServer1, servers.p2pServer2, servers.relayServer2);
}

// Unlike the header, the address and the port are little-endian.
bool AddressAnswer::read(QByteArrayView body)
{
    platform::ByteReader reader(body);
    username = fieldText(reader.bytes(NAME_WIDTH));
    const auto address = reader.littleEndian<quint32>();
    ip_cam = QHostAddress(address).toString();
    udp_port = reader.littleEndian<quint16>();
    return reader.ok() && address != 0 && udp_port != 0;
}

QString AddressAnswer::describe() const
{
    return QString("username=%1 ip=%2 port=%3").arg(username, ip_cam, QString::number(udp_port));
}

P2PIPCam_HPPKT P2PIPCam_HPPKT::query(const QString &deviceId)
{
    const QString username = deviceId.left(8);
    const QByteArray text = MSG_BODY + ("username=" + username.toLatin1()) + "& HTTP/1.1\r\n\r\n";
    return {{P2PIPCamStructuredMsg(MSG_TYPE, text)}, username};
}

bool P2PIPCam_HPPKT::readBody()
{
    platform::ByteReader reader(body());
    const QString response = fieldText(reader.bytes(payload()));
    if (response.contains("username="))
        responseUsername = response.section("username=", 1).section(u'&', 0, 0);
    return reader.ok() || body().isEmpty();
}

} // namespace ipcam
