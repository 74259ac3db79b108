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

    /// Sends the call. `fill` runs before the responders, unless the record is gone by then. The secret is a
    /// part of the address that the log must not show.
    static common::Token run(zcloud::ZCloudModel *zcloud, zcloud::CommandType type, const QString &url,
                             const QObject *record = nullptr, Fill fill = {}, const QString &secret = {});

protected:
    void onResult(const common::ResultEvent &event) override;

private:
    using BaseZCloudCommand::BaseZCloudCommand;

    QPointer<const QObject> _record;
    Fill _fill;
};

} // namespace domvari
