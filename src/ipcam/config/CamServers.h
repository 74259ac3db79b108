// The names of the hole-punching and relay servers that serve a camera, the first and the alternate of each.
#pragma once

#include <QString>

namespace ipcam {

struct CamServers
{
    QString p2pServer1;
    QString p2pServer2;
    QString relayServer1;
    QString relayServer2;

    bool operator==(const CamServers &) const = default;
};

} // namespace ipcam
