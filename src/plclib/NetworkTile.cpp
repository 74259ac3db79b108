/*
 * Ties the powerline service to a dashboard tile: initializing the tile starts discovery unless
 * its status is then deleted, and an adapter reported by the manager makes the tile active. The
 * manager is one shared instance, so exiting the tile stops discovery for the screens as well.
 */
#include "plclib/NetworkTile.h"

#include "common/utils/LocalizationUtils.h"
#include "plclib/PLCManager.h"
#include "plclib/views/AddView.h"
#include "plclib/views/PLCView.h"

namespace plclib {

NetworkTile::NetworkTile() : TileObject("de.zumrak.plclib::NetworkTile"), _manager(PLCManager::getInstance())
{
    order = 1;
    firstView = ui::viewOf<PLCView>();
    addView = ui::viewOf<AddView>();
    connect(_manager, &PLCManager::adapterFound, this, &NetworkTile::handlerzHCIAdapterFound);
}

void NetworkTile::initialize()
{
    TileObject::initialize();
    if (status() != Status::Deleted)
        _manager->initialize();
}

void NetworkTile::exit()
{
    TileObject::exit();
    _manager->exit();
}

QString NetworkTile::toString() const
{
    return common::LocalizationUtils::getString("views.home.HomeView.btn_plc.label");
}

void NetworkTile::createDashboardUI()
{
    TileObject::createDashboardUI();
    dashboardUI()->setLabel(toString());
    dashboardUI()->setStyleName("plcLib");
}

void NetworkTile::handlerzHCIAdapterFound()
{
    // The signal comes again with later adapters, but the status is changed only once.
    if (status() != Status::Active)
        setStatus(Status::Active);
}

} // namespace plclib
