#include "ipcam/messages/LanMessages.h"

#include "ipcam/utils/WireText.h"
#include "platform/ByteReader.h"

#include <QHash>
#include <QLoggingCategory>
#include <QUrl>

namespace ipcam {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ipcam.P2PIPCam_CONFIGMSG_RSP")

using Answer = P2PIPCam_CONFIGMSG_RSP;
using platform::ByteReader;

constexpr qint8 OLDER_FIRMWARE = 58;

void readCommonFields(ByteReader &reader, Answer &answer)
{
    reader.seek(4);
    answer.firm_ver = qint8(reader.u8());
    answer.stata = reader.u8();
    reader.seek(8);
    answer.src_mac = macText(reader.bytes(6));
    answer.http_port = reader.u16();
    for (QString *address : {&answer.ip_cam, &answer.gateway, &answer.subnet_mask, &answer.dns1, &answer.dns2})
        *address = addressText(reader.bytes(4));
    reader.seek(42);
    for (quint8 *field : {&answer.qos_dscp, &answer.regtimer, &answer.cnfd})
        *field = reader.u8();
    answer.udp_port = reader.u16();
    answer.fpsctl = reader.u8();
    answer.fpsctl2 = reader.u8();
    reader.seek(50);
    for (quint8 *field : {&answer.cnfc, &answer.cmpRatio, &answer.stroffset, &answer.cnfa, &answer.cnfb})
        *field = reader.u8();
}

bool readQuery(const QString &query, Answer &answer)
{
    const auto decoded = [](const QString &text) { return QUrl::fromPercentEncoding(text.toUtf8()); };
    QHash<QString, QString> values;
    for (const QString &pair : query.split(u'&', Qt::SkipEmptyParts)) {
        if (!pair.contains(u'='))
            return false;
        values.insert(decoded(pair.section(u'=', 0, 0)), decoded(pair.section(u'=', 1)));
    }
    answer.device_id = values.value("username");
    answer.device_password = values.value("userpwd");
    answer.device_vertype = values.value("vertype").toInt();
    answer.device_language = values.value("language").toInt();
    answer.device_dtype = values.value("dtype").toInt();
    answer.device_tcp_port = values.value("tcpport").toUInt();
    answer.device_lan_ip = values.value("lanip");
    return true;
}

void readOlderLayout(ByteReader &reader, Answer &answer)
{
    reader.seek(68);
    if (!readQuery(fieldText(reader.bytes(147)).section(u'?', 1, 1), answer))
        reader.fail();
    answer.p2p_server1 = fieldText(reader.bytes(19));
    answer.smtp_server = fieldText(reader.bytes(13));
    answer.time_server = fieldText(reader.bytes(16));
}

void readNewerLayout(ByteReader &reader, Answer &answer)
{
    reader.seek(156);
    answer.p2p_server1 = fieldText(reader.bytes(41));
    answer.p2p_server2 = fieldText(reader.bytes(41));
    const QString firstHalf = fieldText(reader.bytes(8));
    reader.seek(249);
    const QString secondHalf = fieldText(reader.bytes(8));
    if (reader.ok())
        answer.device_id = firstHalf + secondHalf;
}

} // namespace

Answer P2PIPCam_CONFIGMSG_RSP::parse(QByteArrayView datagram)
{
    Answer answer;
    ByteReader reader(datagram);
    readCommonFields(reader, answer);
    if (answer.firm_ver == OLDER_FIRMWARE)
        readOlderLayout(reader, answer);
    else
        readNewerLayout(reader, answer);
    if (!reader.ok())
        qCCritical(lc).noquote() << "Unsupported P2PIPCam_CONFIGMSG_RSP. firm_ver="
                                        + hexToString(quint8(answer.firm_ver));
    return answer;
}

QString P2PIPCam_CONFIGMSG_RSP::toString() const
{
    return QString("CONFIGMSG deviceID=%1 ip_cam=%2 http_port=%3 udp_port=%4")
        .arg(device_id, ip_cam, QString::number(http_port), QString::number(udp_port));
}

} // namespace ipcam
