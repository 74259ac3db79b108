#include "domvari/DomvariTile.h"

#include "common/utils/LocalizationUtils.h"
#include "common/utils/Utils.h"
#include "domvari/model/DomvariModel.h"
#include "domvari/views/DomvariCarousel.h"
#include "nativeextensions/system/System.h"

using common::Utils;

namespace domvari {
namespace {

QString nativeAppId()
{
    return Utils::isAndroid() ? "com.zumrak.domvari" : "zumrakdv://";
}

} // namespace

DomvariTile::DomvariTile(DomvariModel *model) : TileObject("de.zumrak.domvari::DomvariTile", model), _model(*model)
{
    order = 4;
    firstView = ui::viewOf<DomvariCarousel>(model);
}

void DomvariTile::initialize()
{
    TileObject::initialize();
    if (status() == Status::Deleted && _model.gateways().gatewayCount() > 0)
        setStatus(Status::Active);
}

QString DomvariTile::toString() const
{
    return common::LocalizationUtils::getString("views.home.HomeView.btn_domvari.label");
}

void DomvariTile::createDashboardUI()
{
    TileObject::createDashboardUI();
    dashboardUI()->setLabel(toString());
    dashboardUI()->setStyleName("domvari");
}

bool DomvariTile::nativeAppIsInstalled()
{
    return !Utils::isWeb() && nativeextensions::System::appIsInstalled(nativeAppId());
}

void DomvariTile::startNativeApp()
{
    if (!Utils::isWeb())
        nativeextensions::System::appStartApplication(nativeAppId());
}

} // namespace domvari
