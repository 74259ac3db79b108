// The 512 bytes in which a simulated camera keeps its identity and its settings, and the answers made of them.
#pragma once

#include "sim/cameras/Lens.h"
#include "sim/frame/UdpPort.h"

namespace sim {

struct CameraMemory
{
    /// The two layouts of the answer to a search.
    enum class Firmware : char { Older = 58, Newer = 61 };

    static constexpr qsizetype SIZE = 512;

    static CameraMemory factoryState(const QString &deviceId, const Endpoint &endpoint, const QString &password);

    QString deviceId() const { return bytes.mid(230, 8) + bytes.mid(241, 8); }
    QByteArray password() const;
    void setPassword(const QByteArray &password);
    /// What the settings make of the pictures.
    Lens::Settings picture() const;
    bool isLedOff() const { return bytes[41] & 0x40; }
    bool isOutdoor() const { return bytes[45] & 0x20; }
    bool isNightMode() const { return bytes[45] & 0x08; }

    /// Whether the other differs in nothing but what the user can set.
    bool hasSameIdentity(const CameraMemory &other) const;

    QByteArray searchAnswer(Firmware firmware) const;
    QByteArray parameterPage() const;

    QByteArray bytes;
};

} // namespace sim
