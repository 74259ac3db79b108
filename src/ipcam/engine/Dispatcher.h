// Hands each received datagram to the part of the engine that it is for, if it comes from the peer that it should.
#pragma once

#include "ipcam/engine/CamSession.h"
#include "ipcam/engine/LanSearch.h"
#include "ipcam/engine/RemoteRoad.h"

namespace ipcam {

class Dispatcher
{
public:
    Dispatcher(EngineState &state, CamLink &link, LanSearch &lan, RemoteRoad &remote, CamSession &session)
        : _state(state), _link(link), _lan(lan), _remote(remote), _session(session)
    { }

    /// The UDP relay names no sender; what it delivers is taken on trust.
    void receive(const QByteArray &datagram, const CamPeer &from);

private:
    template <typename Message>
    bool isExpectedFrom(const Message &message, const QString &sender) const;
    bool isCurrentCam(const QString &address) const;
    template <typename Message>
    void deliver(const Message &message, const CamPeer &from);

    EngineState &_state;
    CamLink &_link;
    LanSearch &_lan;
    RemoteRoad &_remote;
    CamSession &_session;
};

} // namespace ipcam
