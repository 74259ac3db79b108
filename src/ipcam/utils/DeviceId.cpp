/*
 * Computes a check value from the MAC address and three settings and appends it in hexadecimal;
 * the way back merely cuts it off.
 */
#include "ipcam/utils/DeviceId.h"

#include "platform/Settings.h"

namespace ipcam {

std::optional<QString> getDeviceIDFromMAC(const QString &mac)
{
    if (mac.size() != MAC_LENGTH)
        return std::nullopt;

    const auto *settings = platform::Settings::getInstance();
    const qint64 modulus = settings->number("camera.idModulus");
    qint64 value = settings->number("camera.idStart");
    for (const QChar character : mac)
        value = value * character.unicode() % modulus;
    value = (value + settings->number("camera.idAddend")) % modulus;

    // The lowest digit comes first.
    QString id = mac;
    // Runs exactly four times, so a small value is filled with zeros: 0x2B gives "B200".
    for (; id.size() < DEVICE_ID_LENGTH; value /= 16)
        id += QString::number(value % 16, 16).toUpper();
    return id;
}

QString getMACFromDeviceId(const QString &deviceId)
{
    return deviceId.left(MAC_LENGTH);
}

} // namespace ipcam
