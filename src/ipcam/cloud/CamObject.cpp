#include "ipcam/cloud/CamObject.h"

#include "ipcam/model/CamData.h"
#include "zcloud/command/BaseCommand.h"

#include <QJsonDocument>

namespace ipcam {
namespace {

/// A line of MIME's Base64 has 76 characters, which stand for so many bytes.
constexpr qsizetype BYTES_PER_LINE = 57;

QString toMimeBase64(const QByteArray &bytes)
{
    QByteArray text;
    for (qsizetype offset = 0; offset < bytes.size(); offset += BYTES_PER_LINE) {
        text += bytes.mid(offset, BYTES_PER_LINE).toBase64();
        if (offset + BYTES_PER_LINE <= bytes.size())
            text += '\n';
    }
    return QString::fromLatin1(text);
}

std::optional<CamConfig> configOf(const QString &type, const QJsonObject &members)
{
    const auto has = [&](const char *first, const char *second) {
        return members.contains(first) && members.contains(second);
    };
    if (type == PeekboxConfig::TYPE && has("peekboxId", "password"))
        return PeekboxConfig(members["peekboxId"].toString(), members["password"].toString());
    if (type == StreamCamConfig::TYPE && has("streamURL", "demoCamId"))
        return StreamCamConfig{members["streamURL"].toString(), members["demoCamId"].toVariant().toString()};
    return std::nullopt;
}

} // namespace

void CamObject::init(const CamData &record)
{
    href = record.href();
    setConfigObject(record.config());
    name = record.name();
    rotation = QString::number(record.rotation());
    setPreviewObject(record.picture());
}

void CamObject::init(const QJsonObject &answer)
{
    const auto take = [&](const char *key, QString &member) {
        const QJsonValue value = answer[key];
        const bool present = value.isString() || value.isDouble();
        if (present)
            member = value.toVariant().toString();
        return present;
    };
    take("href", href);
    take("uuid", uuid);
    take("name", name);
    take("rotation", rotation);
    take("type", type);
    if (take("previewPicture", previewPicture))
        _previewObject = QByteArray::fromBase64(previewPicture.toLatin1());
    if (take("config", config))
        _configObject = configOf(type, zcloud::BaseCommand::JSONdecode(config));
}

QJsonObject CamObject::toJson() const
{
    const auto value = [](const QString &text) { return text.isNull() ? QJsonValue() : QJsonValue(text); };
    return {{"name", value(name)},
            {"type", value(type)},
            {"config", value(config)},
            {"rotation", value(rotation)},
            {"previewMimeType", value(previewMimeType)},
            {"previewPicture", value(previewPicture)}};
}

QVariantMap CamObject::toRecord() const
{
    return {{"config", QVariant::fromValue(_configObject.value_or(CamConfig()))},
            {"name", name},
            {"rotation", rotation},
            {"previewPicture", _previewObject},
            {"href", href}};
}

void CamObject::setConfigObject(const CamConfig &source)
{
    const StreamCamConfig *stream = source.stream();
    const PeekboxConfig *peekbox = source.peekbox();
    const QJsonObject members = stream
                                    ? QJsonObject{{"streamURL", stream->streamURL}, {"demoCamId", stream->demoCamId}}
                                    : QJsonObject{{"peekboxId", peekbox->peekboxId}, {"password", peekbox->password}};
    type = source.type();
    config = QJsonDocument(members).toJson(QJsonDocument::Compact);
}

void CamObject::setPreviewObject(const QByteArray &jpeg)
{
    _previewObject = jpeg;
    if (jpeg.isEmpty())
        return;
    previewPicture = toMimeBase64(jpeg);
    previewMimeType = "image/jpeg";
}

} // namespace ipcam
