// The messages that lead from a camera's device id, by way of the servers, to an address at which it answers.
#pragma once

#include "ipcam/config/CamServers.h"
#include "ipcam/messages/P2PIPCamStructuredMsg.h"

#include <optional>

namespace ipcam {

/// Asks a master server which servers serve the camera.
struct P2PIPCam_SERVERWHO1 : P2PIPCamStructuredMsg
{
    static constexpr quint8 MSG_TYPE = 98;
    explicit P2PIPCam_SERVERWHO1(const QString &deviceId);
};

struct P2PIPCam_SERVERANS1 : ReceivedMsg<99>
{
    bool readBody();
    QString toString() const;

    /// A piece of the device id that the answer is about.
    QString username;
    /// Empty names when the server does not know the camera.
    CamServers servers;
};

/// Asks a hole-punching server for the camera's public address.
struct P2PIPCam_HPREQ : P2PIPCamStructuredMsg
{
    static constexpr quint8 MSG_TYPE = 2;
    explicit P2PIPCam_HPREQ(const QString &deviceId);
};

/// Asks a relay server for an address that leads to the camera.
struct P2PIPCam_RLREQ : P2PIPCamStructuredMsg
{
    static constexpr quint8 MSG_TYPE = 100;
    explicit P2PIPCam_RLREQ(const QString &deviceId);
};

/// The body that the answers to both have.
struct AddressAnswer
{
    /// False when it names no address.
    bool read(QByteArrayView body);
    QString describe() const;

    QString username;
    QString ip_cam;
    quint16 udp_port = 0;
};

/// The camera's public address, or without a user name our own.
struct P2PIPCam_HPSUC : ReceivedMsg<6>, AddressAnswer
{
    bool readBody() { return read(body()); }
    QString toString() const { return "P2PIPCam_HPSUC " + describe(); }
};

struct P2PIPCam_HPFAI : ReceivedMsg<5>
{
    QString toString() const { return "P2PIPCam_HPFAI "; }
};

/// Sent both ways, to open the routers between the application and the camera.
struct P2PIPCam_HPPKT : ReceivedMsg<4>
{
    static constexpr auto MSG_BODY = "GET /cmmd=52&";

    static P2PIPCam_HPPKT query(const QString &deviceId);
    bool readBody();
    QString toString() const { return "P2PIPCam_HPPKT : " + responseUsername.value_or(QString()); }

    std::optional<QString> responseUsername;
};

struct P2PIPCam_RLSTR : ReceivedMsg<102>, AddressAnswer
{
    bool readBody() { return read(body()); }
    QString toString() const { return "P2PIPCam_RLSTR " + describe(); }
};

/// Sent both ways, to confirm a relayed connection.
struct P2PIPCam_RLACK : ReceivedMsg<101>
{
    static P2PIPCam_RLACK confirmation() { return {{P2PIPCamStructuredMsg(MSG_TYPE)}}; }
    QString toString() const { return "P2PIPCam_RLACK "; }
};

/// Tells a relay server that the connection is no longer needed.
struct P2PIPCam_RLEND : P2PIPCamStructuredMsg
{
    static constexpr quint8 MSG_TYPE = 103;
    P2PIPCam_RLEND() : P2PIPCamStructuredMsg(MSG_TYPE) { }
};

} // namespace ipcam
