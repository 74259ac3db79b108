// One camera resource of the cloud: it is loaded from there, or carries the pending change of one record to there.
#pragma once

#include "ipcam/cloud/CamObject.h"
#include "ipcam/model/CamData.h"
#include "zcloud/model/BaseModel.h"

namespace ipcam {

class CamInfoModel : public zcloud::BaseModel
{
    Q_OBJECT

public:
    using BaseModel::BaseModel;

    const CamObject &object() const { return _object; }
    void init(const CamPtr &record);
    void init(const QJsonObject &answer);
    /// A new record of what was loaded.
    CamPtr toRecord() const;

    common::Token load() override;

    /// Sends the change that the record waits with, and tells the camera manager when the cloud has taken it. A change
    /// that the cloud refuses stays pending and is no fault: only a cloud that cannot be talked to is.
    common::Token syncData(const QString &listHref);

private:
    common::Token send(const QString &listHref);
    void onAnswer(const QVariant &answer);
    void confirm();

    CamObject _object;
    CamPtr _record;
    /// The record's state when the document was made of it.
    SyncState _change = SyncState::NONE;
};

} // namespace ipcam
