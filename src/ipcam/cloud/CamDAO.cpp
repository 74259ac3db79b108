/*
 * Makes a new command for each call, starts it and returns only its token. Reading and deleting
 * send no document, while creating and saving send the model's as JSON.
 */
#include "ipcam/cloud/CamDAO.h"

#include "ipcam/cloud/CamCommands.h"

namespace ipcam {

common::Token CamDAO::loadCams(const QString &href)
{
    return (new GetCamListCommand(zcloud(), href))->execute();
}

common::Token CamDAO::loadCam(CamInfoModel *model)
{
    return (new GetCamInfoCommand(zcloud(), model))->execute();
}

common::Token CamDAO::createCamInfo(const CamInfoModel *model)
{
    // The document is made now, so later changes to the model are not in this request.
    return (new CreateCamInfoCommand(zcloud(), model))->send(model->object().toJson());
}

common::Token CamDAO::saveCamInfo(const CamInfoModel *model)
{
    return (new SaveCamInfoCommand(zcloud(), model))->send(model->object().toJson());
}

common::Token CamDAO::deleteCamInfo(const CamInfoModel *model)
{
    return (new DeleteCamInfoCommand(zcloud(), model))->execute();
}

} // namespace ipcam
