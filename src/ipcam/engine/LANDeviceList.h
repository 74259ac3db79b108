// The cameras that have answered on the local network, and which of them the user has dealt with.
#pragma once

#include "ipcam/messages/LanMessages.h"

#include <QObject>

#include <optional>

namespace ipcam {

class LANDeviceList : public QObject
{
    Q_OBJECT

public:
    /// Far more cameras than a home has. Beyond it the oldest entry goes, so made-up answers cannot fill the memory.
    static constexpr qsizetype MAX_DEVICES = 256;

    using QObject::QObject;

    /// Keeps the newest answer of each camera.
    void storeItem(const P2PIPCam_CONFIGMSG_RSP &answer);
    /// Null for a camera that has not answered. Valid until the next answer is stored.
    const P2PIPCam_CONFIGMSG_RSP *response(const QString &deviceId) const;

    void done(const QString &deviceId);
    void doneAll();
    /// The camera that has waited longest to be dealt with.
    std::optional<QString> next() const;

signals:
    /// A camera has answered for the first time while no other was waiting. Those behind it are found with next().
    void lanDeviceListEvent(const QString &deviceId);

private:
    struct Entry
    {
        P2PIPCam_CONFIGMSG_RSP response;
        bool handle = false;
    };

    qsizetype indexOf(const QString &deviceId) const;

    QList<Entry> _entries;
};

} // namespace ipcam
