// Calls the account's camera list and its cameras.
#pragma once

#include "zcloud/dao/BaseZCloudDAO.h"

namespace ipcam {

class CamInfoModel;

class CamDAO : public zcloud::BaseZCloudDAO
{
public:
    static constexpr auto NAME = "PeekboxDAO";

    using BaseZCloudDAO::BaseZCloudDAO;

    QString name() const override { return NAME; }

    /// The result is the list as a QJsonObject.
    common::Token loadCams(const QString &href);
    /// Fills the model.
    common::Token loadCam(CamInfoModel *model);
    // The result of these is the text of a zcloud::BaseResult.
    common::Token createCamInfo(const CamInfoModel *model);
    common::Token saveCamInfo(const CamInfoModel *model);
    common::Token deleteCamInfo(const CamInfoModel *model);
};

} // namespace ipcam
