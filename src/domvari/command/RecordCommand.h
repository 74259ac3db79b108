// A cloud call whose JSON answer fills a record.
#pragma once

#include "zcloud/command/BaseZCloudCommand.h"

namespace domvari {

/// The token's result is the answer as a QJsonObject.
class RecordCommand : public zcloud::BaseZCloudCommand
{
    Q_OBJECT

public:
    using Fill = std::function<void(const QJsonObject &answer)>;

    struct Call
    {
        /// What the log calls it when it fails.
        const char *name;
        zcloud::CommandType type;
        QString url;
        /// A part of the address that the log must not show.
        QString secret;
    };

    /// Sends the call. `fill` runs before the responders, unless the record is gone by then.
    static common::Token run(zcloud::ZCloudModel *zcloud, const Call &call, const QObject *record = nullptr,
                             Fill fill = {});

protected:
    void onResult(const common::ResultEvent &event) override;

private:
    using BaseZCloudCommand::BaseZCloudCommand;

    QPointer<const QObject> _record;
    Fill _fill;
};

} // namespace domvari
