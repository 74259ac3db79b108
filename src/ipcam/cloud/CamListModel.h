// Keeps the camera list on this device and the one in the cloud in step.
#pragma once

#include "ipcam/cloud/CamInfoModel.h"
#include "zcloud/ICloudSync.h"
#include "zcloud/model/BaseArrayModel.h"

namespace ipcam {

class CamManager;

/// The items are the cameras of the last list that was loaded.
class CamListModel : public zcloud::BaseArrayModel<std::shared_ptr<CamInfoModel>>, public zcloud::ICloudSync
{
    Q_OBJECT

public:
    static constexpr auto UNIQUE_NAME = "CamListModel";

    /// Brings the camera manager into being.
    explicit CamListModel(zcloud::DAOHolder *daos, QObject *parent = nullptr);

    /// Whether there is nothing to wait for: nobody is signed in, or the list has been compared since the start.
    static bool isSynchronized();

    QString uniqueName() const override { return UNIQUE_NAME; }
    /// Sends the pending changes one after the other, and then takes the cloud's list if that has changed. While a run
    /// is under way this answers its token, so no change is sent twice.
    common::Token syncData() override;

private:
    common::Token sendChange(const CamPtr &record);
    common::Token loadList();
    common::Token loadCams();
    void handOver();
    void abandonRun();

    CamManager *_manager;
    QDateTime _lastChanged;
    /// The `items` of the list answer while they are to be loaded.
    std::optional<QVariantList> _listed;
    /// Receives the answers of the run under way: to end it is to hear no more of them.
    std::unique_ptr<QObject> _run;
    common::Token _outcome;
};

} // namespace ipcam
