// The calls that read and write the account's cameras.
#pragma once

#include "ipcam/cloud/CamInfoModel.h"
#include "zcloud/command/BaseZCloudCommand.h"

namespace ipcam {

// The commands take the address from the caller or the model and differ in what becomes of the
// answer. The list call hands on the decoded object, the call for one camera fills its model and
// hands on the answer as it came, and the changes leave the answer to the base class.
class GetCamListCommand : public zcloud::BaseZCloudCommand
{
public:
    GetCamListCommand(zcloud::ZCloudModel *account, const QString &url)
        : BaseZCloudCommand(account, url, zcloud::CommandType::GET)
    { }

protected:
    void onResult(const common::ResultEvent &event) override
    {
        BaseZCloudCommand::onResult({JSONdecode(event.result)});
    }
};

class GetCamInfoCommand : public zcloud::BaseZCloudCommand
{
public:
    GetCamInfoCommand(zcloud::ZCloudModel *account, CamInfoModel *model)
        : BaseZCloudCommand(account, model->href(), zcloud::CommandType::GET), _model(model)
    { }

protected:
    void onResult(const common::ResultEvent &event) override
    {
        const QJsonObject answer = JSONdecode(event.result);
        // The model may be destroyed while the call is under way; the QPointer is null then, and
        // the result is still delivered. Otherwise the model is filled first, so whoever waits for
        // the result finds it complete.
        if (_model)
            _model->init(answer);
        BaseZCloudCommand::onResult(event);
    }

private:
    QPointer<CamInfoModel> _model;
};

/// The three calls that change a camera differ only in their verb, and hand the answer on unread.
template <zcloud::CommandType verb>
class ChangeCamInfoCommand : public zcloud::BaseZCloudCommand
{
public:
    // Only the address is taken from the model, and no pointer to it is kept.
    ChangeCamInfoCommand(zcloud::ZCloudModel *account, const CamInfoModel *model)
        : BaseZCloudCommand(account, model->href(), verb)
    { }
};

using CreateCamInfoCommand = ChangeCamInfoCommand<zcloud::CommandType::CREATE>;
using SaveCamInfoCommand = ChangeCamInfoCommand<zcloud::CommandType::UPDATE>;
using DeleteCamInfoCommand = ChangeCamInfoCommand<zcloud::CommandType::DELETE>;

} // namespace ipcam
