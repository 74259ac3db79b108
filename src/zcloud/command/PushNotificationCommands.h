// The calls that read and write the account's push endpoints.
#pragma once

#include "zcloud/command/BaseZCloudCommand.h"
#include "zcloud/model/PushNotificationModel.h"

namespace zcloud {

// Hands the responder the parsed JSON object instead of the text that the base would pass on. An
// answer that is no object becomes a fault.
class GetPushNotificationsCommand : public BaseZCloudCommand
{
    Q_OBJECT

public:
    GetPushNotificationsCommand(ZCloudModel *zcloud, const QString &url)
        : BaseZCloudCommand(zcloud, url, CommandType::GET)
    { }

protected:
    void onResult(const common::ResultEvent &event) override
    {
        BaseZCloudCommand::onResult({JSONdecode(event.result)});
    }
};

class GetPushNotificationCommand : public BaseZCloudCommand
{
    Q_OBJECT

public:
    GetPushNotificationCommand(ZCloudModel *zcloud, PushNotificationModel *model)
        : BaseZCloudCommand(zcloud, model->href(), CommandType::GET), _model(model)
    { }

protected:
    // Decodes before it looks at the model, so an unreadable answer is a fault even when the model
    // is gone. A readable one still settles the token, with the raw text.
    void onResult(const common::ResultEvent &event) override
    {
        const QJsonObject record = JSONdecode(event.result);
        if (_model)
            _model->update(record);
        BaseZCloudCommand::onResult(event);
    }

private:
    QPointer<PushNotificationModel> _model;
};

// The body comes through send(), since execute() would post just "{}". The responder gets the
// answer as unparsed text.
class CreatePushNotificationCommand : public BaseZCloudCommand
{
    Q_OBJECT

public:
    CreatePushNotificationCommand(ZCloudModel *zcloud, const QString &url)
        : BaseZCloudCommand(zcloud, url, CommandType::CREATE)
    { }
};

// Needs send() for its body too, and passes the answer on unread, so even a text that is not JSON
// counts as a result.
class UpdatePushNotificationCommand : public BaseZCloudCommand
{
    Q_OBJECT

public:
    UpdatePushNotificationCommand(ZCloudModel *zcloud, const QString &url)
        : BaseZCloudCommand(zcloud, url, CommandType::UPDATE)
    { }
};

} // namespace zcloud
