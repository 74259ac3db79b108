#include "ipcam/model/CamConnectionStatus.h"

namespace ipcam {

void CamConnectionStatus::disconnect()
{
    _status = Status::Unknown;
    _autoReconnectCount = 0;
}

QString CamConnectionStatus::text() const
{
    constexpr const char *NAMES[] = {"unknown", "connecting", "LAN", "P2P", "Relay"};
    const QString name = NAMES[int(_status)];
    return _address.isEmpty() ? name : name + ": " + _address;
}

QString CamConnectionStatus::autoReconnectInfo() const
{
    return QString("auto reconnect: %1").arg(_autoReconnectCount);
}

void CamConnectionStatus::change(Status status, const QString &address)
{
    if (_status != Status::Unknown && status == Status::Connecting)
        ++_autoReconnectCount;
    _status = status;
    _address = address;
    emit autoReconnectInfoChanged();
    emit textChanged();
}

} // namespace ipcam
