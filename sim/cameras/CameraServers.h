// The maker's servers through which a camera is reached from outside its home.
#pragma once

#include "sim/cameras/Camera.h"

#include <map>

namespace sim {

/// Takes the one kind of request that it is there for, and looks up the camera that it is about.
class CameraServer : public Device
{
    Q_OBJECT

public:
    /// How many requests have reached it.
    int requests = 0;

protected:
    /// It serves the cameras that have the same parent.
    CameraServer(const QString &name, const QString &address, quint16 port, Packet::Type request, QObject *parent);

    /// The camera is null when the id is not known.
    virtual void answer(Camera *camera, const QByteArray &username, const Endpoint &client) = 0;
    void send(const Packet &packet, const Endpoint &to) { _port.send(packet.toBytes(), to); }

private:
    void receive(const QByteArray &datagram, const Endpoint &from);

    UdpPort _port;
    Packet::Type _request;
};

class MasterServer : public CameraServer
{
public:
    /// It names the first hole-punching server, the first relay, and then their alternates.
    MasterServer(const QString &name, const QString &address, QList<const Device *> servers, QObject *parent);

private:
    void answer(Camera *camera, const QByteArray &username, const Endpoint &client) override;

    QList<const Device *> _servers;
};

class PunchServer : public CameraServer
{
public:
    PunchServer(const QString &name, const QString &address, QObject *parent);

private:
    void answer(Camera *camera, const QByteArray &username, const Endpoint &client) override;
};

/// Gives each camera a port, and carries the datagrams between it and whoever spoke there last.
class RelayServer : public CameraServer
{
public:
    RelayServer(const QString &name, const QString &address, QObject *parent);

private:
    void answer(Camera *camera, const QByteArray &username, const Endpoint &client) override;
    const UdpPort &channelTo(const Camera &camera);

    std::map<const Camera *, UdpPort> _channels;
};

} // namespace sim
