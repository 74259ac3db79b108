// The two texts that search the local network for cameras, and a camera's answer.
#pragma once

#include <QString>

namespace ipcam {

struct P2PIPCam_WAKEUP
{
    static constexpr auto MSG_BODY = "Wakeup";
};

struct P2PIPCam_CONFIGMSG_REQ
{
    static constexpr auto MSG_BODY = "uicam query";

    QString toString() const { return MSG_BODY; }
};

/// It has no header, and one of two layouts, which the firmware code tells apart.
struct P2PIPCam_CONFIGMSG_RSP
{
    static constexpr int MSG_TYPE = 105;

    /// Logs an answer that cannot be read to its end, and keeps the fields before that point.
    static P2PIPCam_CONFIGMSG_RSP parse(QByteArrayView datagram);
    QString toString() const;

    qint8 firm_ver = 0;
    quint8 stata = 0;
    QString src_mac;
    quint16 http_port = 0;
    QString ip_cam;
    QString gateway;
    QString subnet_mask;
    QString dns1;
    QString dns2;
    quint8 qos_dscp = 0;
    quint8 regtimer = 0;
    quint8 cnfd = 0;
    quint16 udp_port = 0;
    quint8 fpsctl = 0;
    quint8 fpsctl2 = 0;
    quint8 cnfc = 0;
    quint8 cmpRatio = 0;
    quint8 stroffset = 0;
    quint8 cnfa = 0;
    quint8 cnfb = 0;

    QString device_id;
    QString p2p_server1;
    // Only from the newer firmware.
    QString p2p_server2;
    // Only from the older firmware.
    QString smtp_server;
    QString time_server;
    QString device_password;
    int device_vertype = 0;
    int device_language = 0;
    int device_dtype = 0;
    uint device_tcp_port = 0;
    QString device_lan_ip;
};

} // namespace ipcam
