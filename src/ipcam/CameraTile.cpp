/*
 * Puts the cameras on the dashboard. Starting the tile loads the login table into the engine
 * before the status turns Active, and a logout then empties the camera list.
 */
#include "ipcam/CameraTile.h"

#include "common/utils/LocalizationUtils.h"
#include "ipcam/CamManager.h"
#include "ipcam/IPCamEngine.h"
#include "ipcam/cloud/CamListModel.h"
#include "ipcam/crypto/RnS_EnD.h"
#include "ipcam/views/AddView.h"
#include "ipcam/views/CamView.h"
#include "zcloud/model/LoginModel.h"

namespace ipcam {

using zcloud::CloudSyncManager;

CameraTile::CameraTile() : TileObject("de.zumrak.ipcam::CameraTile")
{
    order = 2;
    firstView = ui::viewOf<CamView>();
    addView = ui::viewOf<AddView>();
}

void CameraTile::initialize()
{
    TileObject::initialize();
    // The base class may leave the tile inactive, and then neither the engine nor the logout is
    // touched.
    if (status() == Status::Inactive)
        return;

    IPCamEngine::getInstance(RnSTableBinaryFile());
    // A repeated initialize() adds no second connection, which Qt can only ensure because the slot
    // is a member function.
    if (const zcloud::LoginModel *login = CloudSyncManager::loginModel())
        connect(login, &zcloud::LoginModel::logoutEvent, this, &CameraTile::onLogout, Qt::UniqueConnection);
    setStatus(Status::Active);
}

QString CameraTile::toString() const
{
    return common::LocalizationUtils::getString("views.home.HomeView.btn_cam.label");
}

void CameraTile::createDashboardUI()
{
    TileObject::createDashboardUI();
    dashboardUI()->setLabel(toString());
    dashboardUI()->setStyleName("ipcam");
}

void CameraTile::onLogout()
{
    CamManager::getInstance()->clear();
    // The date of the last change belongs to the list just cleared, so it is reset with it.
    CloudSyncManager::getInstance()->setLastChanged(CamListModel::UNIQUE_NAME, CloudSyncManager::EMPTY_DATE);
}

} // namespace ipcam
