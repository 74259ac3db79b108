#include "ipcam/views/CamView.h"

#include "common/utils/MobileConnectionManager.h"
#include "ipcam/CamManager.h"
#include "ipcam/cloud/CamListModel.h"
#include "ipcam/views/AddView.h"
#include "ipcam/views/CamFullScreenView.h"
#include "ipcam/views/CamSettingsView.h"
#include "ipcam/views/ChangeOriginalPasswordView.h"
#include "ipcam/views/Confirmations.h"
#include "tile/TileManager.h"
#include "tile/persistence/ApplicationPersistenceManager.h"

namespace ipcam {
namespace {

using namespace std::chrono_literals;
using tile::ApplicationPersistenceManager;

constexpr auto FIRST_RUN_DELAY = 1s;
constexpr auto FIRST_RUN_RECHECK = 500ms;
/// A sync that has not come through by then has most likely failed, and the next one is two minutes away.
constexpr auto MAX_WAIT_FOR_SYNC = 15s;

/// A new name moves a camera to another place, and the place counts once the camera is gone.
struct Position
{
    int selectedIndex = 0;
    std::weak_ptr<CamData> cam;
};

bool isFirstRun()
{
    return !ApplicationPersistenceManager::getInstance()->hasAddedACamOnce();
}

} // namespace

CamView::CamView() : _manager(CamManager::getInstance())
{
    needActiveNetwork = true;
    storeViewName = true;
    setActionBarVisible(true);

    _carousel->setDataProvider(_pages);
    connect(_carousel, &ui::Carousel::selectedItemChanged, this, &CamView::selectionChanged);
    connect(this, &View::backKeyPressed, this, [this] {
        ApplicationPersistenceManager::getInstance()->setViewName("");
        _manager->stopVideoImage();
    });
}

void CamView::onAddedToStage()
{
    BaseView::onAddedToStage();

    const auto position = dataAs<Position>();
    showDevices();
    _carousel->setSelectedIndex(position.selectedIndex);
    select(position.cam.lock());
    select(_manager->takeAddedCam());

    listen(_manager, &CamManager::devicesChanged, &CamView::showDevices);
    listen(_manager, &CamManager::lanDeviceListEvent, [this](const QString &deviceId) {
        // On the first run the cloud may be about to bring this very camera.
        if (!isFirstRun())
            pushView(ui::viewOf<FoundNewCamView>(), deviceId);
    });
    listen(_manager, &CamManager::defaultCamPasswordDetectedEvent,
           [this](const CamPtr &cam) { pushView(ui::viewOf<ChangeOriginalPasswordView>(), QVariant::fromValue(cam)); });

    // Stopping comes last, since a search makes the engine heed the servers again; and first, since without Wi-Fi the
    // search ends at once and would send a camera that is still looked for down the remote road.
    _manager->stopVideoImage();
    _manager->findLANDevices();
    _manager->stopVideoImage();
    platform::Timer::singleShot(FIRST_RUN_DELAY, _manager, [view = QPointer(this)] { checkFirstRun(view, 0ms); });
}

void CamView::onViewActivate()
{
    BaseView::onViewActivate();
    if (!isFirstRun())
        _manager->announceNext();
}

void CamView::onRemovedFromStage()
{
    BaseView::onRemovedFromStage();
    setData(QVariant::fromValue(Position{_carousel->selectedIndex(), selectedCam()}));
}

void CamView::checkFirstRun(const QPointer<CamView> &view, std::chrono::milliseconds waited)
{
    const bool firstRun = isFirstRun();
    const bool waits = firstRun && !CamListModel::isSynchronized() && waited < MAX_WAIT_FOR_SYNC;
    if (view)
        view->setWaiting(waits);
    if (!firstRun)
        return;

    CamManager *manager = CamManager::getInstance();
    if (waits) {
        platform::Timer::singleShot(FIRST_RUN_RECHECK, manager,
                                    [=] { checkFirstRun(view, waited + FIRST_RUN_RECHECK); });
        return;
    }
    ApplicationPersistenceManager::getInstance()->setHasAddedACamOnce(true);
    if (view && view->isActive() && !manager->announceNext() && manager->devices().isEmpty())
        view->add();
}

void CamView::setWaiting(bool waiting)
{
    common::assign(this, _waiting, waiting, &CamView::waitingChanged);
}

void CamView::showDevices()
{
    const CamPtr shown = selectedCam();
    const CamRecords before = std::exchange(_devices, _manager->devices());
    QObjectList records;
    for (const CamPtr &cam : std::as_const(_devices))
        records.append(cam.get());
    _pages->setItems(records);
    select(shown);
    emit selectionChanged();
}

void CamView::select(const CamPtr &cam)
{
    if (const qsizetype index = _devices.indexOf(cam); index >= 0 && index != _carousel->selectedIndex())
        _carousel->setSelectedIndex(static_cast<int>(index));
}

CamPtr CamView::selectedCam() const
{
    return _devices.value(_carousel->selectedIndex());
}

QString CamView::deviceName() const
{
    return selectedCam() ? selectedCam()->name() : QString();
}

bool CamView::isConfigurable() const
{
    const CamPtr cam = selectedCam();
    return cam && cam->isPeekbox() && !cam->nonConfigurable();
}

void CamView::watch()
{
    // While the list is fetched the carousel lies under the wait's overlay; Enter reaches the screen all the same.
    if (!selectedCam() || _waiting)
        return;
    _manager->stopRefresh();
    pushView(ui::viewOf<CamFullScreenView>(), QVariant::fromValue(selectedCam()));
}

void CamView::add()
{
    if (!common::MobileConnectionManager::getInstance()->isConnected())
        return displayOfflineStatusMessageForAWhile();
    _manager->stopRefresh();
    push<AddView>();
}

void CamView::remove()
{
    _manager->stopRefresh();
    pushView(ui::viewOf<RemoveView>(), QVariant::fromValue(selectedCam()));
}

void CamView::configure()
{
    _manager->stopRefresh();
    if (isConfigurable())
        pushView(ui::viewOf<CamSettingsView>(), QVariant::fromValue(selectedCam()));
}

void CamView::goHome()
{
    ApplicationPersistenceManager::getInstance()->setViewName("");
    tile::TileManager::getInstance()->goToHomeView();
}

} // namespace ipcam
