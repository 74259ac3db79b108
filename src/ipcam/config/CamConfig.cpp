#include "ipcam/config/CamConfig.h"

#include "ipcam/utils/DeviceId.h"

#include <QRegularExpression>

namespace ipcam {

PeekboxConfig::PeekboxConfig(const QString &id, QString password) : password(std::move(password))
{
    setDeviceId(id);
}

bool PeekboxConfig::isDefaultPassword(const QString &text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern("[A-Z]{4}(-[A-Z]{4}){3}")).match(text).hasMatch();
}

QString PeekboxConfig::deviceId() const
{
    return getDeviceIDFromMAC(peekboxId).value_or(QString());
}

void PeekboxConfig::setDeviceId(const QString &id)
{
    peekboxId = getMACFromDeviceId(id);
}

CamConfig CamConfig::fromObject(const QVariantMap &object)
{
    const auto text = [&](const char *name) { return object.value(name).toString(); };
    if (text("type") == StreamCamConfig::TYPE)
        return StreamCamConfig{text("streamURL"), text("demoCamId")};
    return PeekboxConfig(text("peekboxId"), text("password"));
}

QVariantMap CamConfig::toObject() const
{
    QVariantMap object{{"type", type()}, {"typeDescription", typeDescription()}};
    if (const StreamCamConfig *config = stream())
        object.insert({{"streamURL", config->streamURL}, {"demoCamId", config->demoCamId}});
    else
        object.insert("peekboxId", peekbox()->peekboxId);
    return object;
}

QString CamConfig::type() const
{
    return stream() ? StreamCamConfig::TYPE : PeekboxConfig::TYPE;
}

QString CamConfig::typeDescription() const
{
    return stream() ? StreamCamConfig::DESC : PeekboxConfig::DESC;
}

QString CamConfig::key() const
{
    if (const StreamCamConfig *config = stream())
        return type() + u':' + (config->demoCamId.isEmpty() ? config->streamURL : config->demoCamId);
    return peekbox()->deviceId();
}

} // namespace ipcam
