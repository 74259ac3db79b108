#include "plclib/zhci/messages/zHCIBaseMessage.h"

#include <QUrl>

namespace plclib {

QString zHCIBaseMessage::toString() const
{
    const qsizetype length = hasSecretValue() ? request.data.indexOf("&value=") : request.data.size();
    return QString::fromLatin1(_className + (' ' + request.data.first(length)));
}

zHCIBaseMessage::Key zHCIBaseMessage::deviceKey(Side side, const QString &macAddress, const QString &path)
{
    return {"HomePlug",
            (side == Side::Local ? "Local" : "Remote") + encoded(".Device{MacAddress=" + macAddress + '}' + path)};
}

QByteArray zHCIBaseMessage::encoded(const QString &text)
{
    return QUrl::toPercentEncoding(text, "!*'()");
}

zHCIQueryMessage::zHCIQueryMessage(const char *className, const Key &key)
    : zHCIBaseMessage(className, "version=1&target=" + key.target + "&key=" + key.path)
{ }

zHCISetMessage::zHCISetMessage(const char *className, const Key &key, const QByteArray &value)
    : zHCIBaseMessage(className, "version=1&type=sync&target=" + key.target + "&key=" + key.path + "&value=" + value)
{ }

} // namespace plclib
