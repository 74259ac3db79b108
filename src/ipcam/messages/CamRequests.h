// What the application says to a camera. But for the login answer, each is a text that looks like an HTTP request.
#pragma once

#include "ipcam/messages/P2PIPCamStructuredMsg.h"

namespace ipcam {

class DevParameters;

struct P2PIPCam_WEBDAT : P2PIPCamStructuredMsg
{
    static constexpr quint8 MSG_TYPE = 42;

    explicit P2PIPCam_WEBDAT(QByteArrayView text, quint32 ackno = 0) : P2PIPCamStructuredMsg(MSG_TYPE, text, ackno) { }
    static P2PIPCam_WEBDAT acknowledgement(quint32 frameId) { return P2PIPCam_WEBDAT({}, frameId); }
};

/// Asks for a login challenge.
struct P2PIPCam_GET_2D05 : P2PIPCam_WEBDAT
{
    static constexpr auto MSG_BODY = "GET /cmmd=2D05 HTTP/1.1\r\n\r\n";
    P2PIPCam_GET_2D05() : P2PIPCam_WEBDAT(MSG_BODY) { }
};

/// Asks for the parameter block.
struct P2PIPCam_GET_2A : P2PIPCam_WEBDAT
{
    static constexpr auto MSG_BODY = "GET /cmmd=2A.cgi HTTP/1.1\r\n\r\n";
    P2PIPCam_GET_2A() : P2PIPCam_WEBDAT(MSG_BODY) { }
};

struct P2PIPCam_GET_IMAGE : P2PIPCam_WEBDAT
{
    static constexpr auto MSG_BODY = "GET /image.jpg";
    P2PIPCam_GET_IMAGE() : P2PIPCam_WEBDAT(MSG_BODY) { }
};

/// A single command. Which of them end in a protocol suffix is the cameras' choice.
struct P2PIPCam_SEND_CMMD : P2PIPCam_WEBDAT
{
    static constexpr auto CMMD_IR_LED_DISABLE = "GET /cmmd=3C00";
    static constexpr auto CMMD_IR_LED_ENABLE = "GET /cmmd=3C01";
    static constexpr auto CMMD_IR_LED_AUTO = "GET /cmmd=3D00";
    static constexpr auto CMMD_IR_LED_MANUAL = "GET /cmmd=3D01";
    static constexpr auto CMMD_LED_OUT_DISABLE = "GET /cmmd=3E00";
    static constexpr auto CMMD_LED_OUT_ENABLE = "GET /cmmd=3E01";
    static constexpr auto CMMD_ENVIRONMENT_INDOOR = "GET /cmmd=1E00";
    static constexpr auto CMMD_ENVIRONMENT_OUTDOOR = "GET /cmmd=1E01";
    static constexpr auto CMMD_ENVIRONMENT_ENHANCE_NIGHT = "GET /cmmd=1D01";
    static constexpr auto CMMD_RESOLUTION_160_120 = "GET /cmmd=1800 HTTP/1.1\r\n\r\n";
    static constexpr auto CMMD_RESOLUTION_320_240 = "GET /cmmd=1801 HTTP/1.1\r\n\r\n";
    static constexpr auto CMMD_RESOLUTION_640_480 = "GET /cmmd=1802 HTTP/1.1\r\n\r\n";
    static constexpr auto CMMD_POSITION_NORMAL = "GET /cmmd=2100&2200";
    static constexpr auto CMMD_POSITION_MIRROR = "GET /cmmd=2101";
    static constexpr auto CMMD_POSITION_FLIP = "GET /cmmd=2201";
    static constexpr auto CMMD_QUALITY_LOWEST = "GET /cmmd=13E0";
    static constexpr auto CMMD_QUALITY_LOW = "GET /cmmd=1389";
    static constexpr auto CMMD_QUALITY_MIDDLE = "GET /cmmd=1359";
    static constexpr auto CMMD_QUALITY_HIGH = "GET /cmmd=1339";
    static constexpr auto CMMD_QUALITY_HIGHEST = "GET /cmmd=1329";
    static constexpr auto CMMD_REBOOT = "GET /cmmd=1C01 HTTP/1.1\r\n\r\n";
    static constexpr auto CMMD_RESET = "GET /cmmd=1C02&1C01 HTTP/1.1\r\n\r\n";
    static constexpr auto CMMD_RESTORE = "GET /cmmd=1C03 HTTP/1.1\r\n\r\n";

    explicit P2PIPCam_SEND_CMMD(QByteArrayView text) : P2PIPCam_WEBDAT(text) { }
    QString toString() const;
};

/// Writes the whole parameter block.
struct P2PIPCam_SET_DEV_PARAM : P2PIPCam_WEBDAT
{
    static constexpr auto CMMD = "GET /cmmd=34";

    explicit P2PIPCam_SET_DEV_PARAM(const DevParameters &parameters);
    /// Without the block, which holds the password.
    QString toString() const;
};

/// The answer to a login challenge.
struct P2PIPCam_AESREQ : P2PIPCamStructuredMsg
{
    static constexpr quint8 MSG_TYPE = 39;

    explicit P2PIPCam_AESREQ(QByteArrayView answer) : P2PIPCamStructuredMsg(MSG_TYPE, answer) { }
    QString toString() const;
};

} // namespace ipcam
