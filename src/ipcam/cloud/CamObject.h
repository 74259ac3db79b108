// The JSON document of one camera in the cloud.
#pragma once

#include "ipcam/config/CamConfig.h"

#include <QJsonObject>

#include <optional>

namespace ipcam {

class CamData;

/// A null text is a member without a value. `config` holds the camera's password, so a document is never logged.
class CamObject
{
public:
    void init(const CamData &record);
    /// Takes the members that the answer has. Throws common::AnswerError when its `config` is no JSON.
    void init(const QJsonObject &answer);

    /// The body of a request.
    QJsonObject toJson() const;
    /// What CamData::init() takes.
    QVariantMap toRecord() const;

    /// Only a document that was read from an answer has one, and only when its config is complete.
    const std::optional<CamConfig> &configObject() const { return _configObject; }
    /// Writes `type` and `config`.
    void setConfigObject(const CamConfig &source);
    QByteArray previewObject() const { return _previewObject; }
    /// Writes `previewPicture` and `previewMimeType`, unless the picture is empty.
    void setPreviewObject(const QByteArray &jpeg);

    QString href;
    QString uuid;
    QString name;
    QString type;
    QString config;
    QString rotation;
    QString previewMimeType;
    QString previewPicture;

private:
    std::optional<CamConfig> _configObject;
    QByteArray _previewObject;
};

} // namespace ipcam
