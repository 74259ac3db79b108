// The CPU time of taking a list of 64 cameras or gateways from the cloud, storing it and drawing its carousel, beside
// that for a list of 8. The whole application runs, and the simulated home in the same process.
#include "bench/support/Ratio.h"

#include "app/Launcher.h"
#include "app/TamberuMobile.h"
#include "common/persistence/AppLocalStore.h"
#include "domvari/views/DomvariCarousel.h"
#include "ipcam/CamManager.h"
#include "ipcam/views/CamView.h"
#include "platform/Settings.h"
#include "sim/Home.h"
#include "tile/persistence/ApplicationPersistenceManager.h"

#include <QTemporaryDir>

using bench::handleEventsUntil;

namespace {

constexpr int SMALL = 8;
constexpr int LARGE = 64;

// The constructor returns once the application is up and its gateways are loaded. What the start
// costs thus stays out of the measured turns, and context() and compareSizes() can follow the
// launcher's pointers without a check.
class Installation
{
public:
    Installation()
    {
        // All settings go in before the launcher exists, so the application starts with them. The
        // storage folder belongs to this installation alone, so nothing is left over from an
        // earlier one.
        QMap<QString, QString> settings = home.settings();
        settings.insert("storage.dir", _storage.path());
        for (const auto &[key, value] : settings.asKeyValueRange())
            platform::Settings::getInstance()->set(key, value);
        // No camera on the local network asks to be added.
        for (sim::Device *device : home.cameras.findChildren<sim::Device *>())
            device->setFault(sim::Fault::Silent);
        common::AppLocalStore::save("userId", sim::Cloud::USER_ID);
        common::AppLocalStore::save("password", sim::Cloud::PASSWORD);

        _launcher.emplace();
        // The order of the checks matters: context() goes through application(), which may still
        // be null in the first rounds.
        handleEventsUntil([this] {
            return _launcher->application() && _launcher->application()->readyNavigator()
                   && context().domvariModel.gateways().loadedDone();
        });
        tile::ApplicationPersistenceManager::getInstance()->setHasAddedACamOnce(true);
    }

    // The launcher goes before the singletons. Both end while the home and the storage folder
    // still exist, since members are destroyed after this body.
    ~Installation()
    {
        _launcher.reset();
        platform::endSingletons();
    }

    app::ApplicationContext &context() { return _launcher->application()->applicationContext(); }

    /// `load` makes the cloud's list this long and starts the application taking it.
    void compareSizes(benchmark::State &state, const ui::ViewFactory &carousel,
                      const std::function<common::Token(int)> &load)
    {
        // The carousel is pushed and laid out before the measuring starts, and without a
        // transition, so no turn pays for either.
        ui::ViewNavigator &stack = *_launcher->application()->navigator();
        stack.pushView(carousel, {}, {}, ui::Transition::None);
        stack.validateNow();

        const auto take = [&](int size) {
            bool hasEnded = false;
            const QObject receiver;
            load(size)->addResponder(
                &receiver, [&](const common::ResultEvent &) { hasEnded = true; },
                [](const common::FaultEvent &event) {
                    qFatal("the list did not load: %s", qPrintable(event.fault.code));
                });
            handleEventsUntil([&] { return hasEnded; });
            // Grabbing renders the window at once, so the drawing of the new list falls into the
            // turn that loaded it.
            _launcher->window()->grabWindow();
        };
        // Each turn clears its own list away, or the small one would pay for the large one before it.
        const auto turn = [&](int size) {
            take(size);
            take(1);
        };
        // 64 entries are eight times 8, so a cost that grows evenly with the list gives a ratio of
        // at most about 8, and 10 leaves some room. A cost that grows with the square would come
        // near 64.
        bench::compareCpu(state, {.floor = [&] { turn(SMALL); }, .subject = [&] { turn(LARGE); }, .atMost = 10});
    }

    sim::Home home;

private:
    QTemporaryDir _storage;
    std::optional<app::Launcher> _launcher;
};

void cameraList(benchmark::State &state)
{
    // Declared before the installation, so that it outlives the connection below, which writes to
    // it.
    qsizetype longest = 0;
    Installation installation;
    sim::CloudCameras &cloud = installation.home.cloudCameras;
    // Records the longest list that reached the manager. Without this check, a list that was cut
    // short would pass as a fast one.
    QObject::connect(ipcam::CamManager::getInstance(), &ipcam::CamManager::devicesChanged, &installation.home,
                     [&] { longest = std::max(longest, ipcam::CamManager::getInstance()->devices().size()); });
    installation.compareSizes(state, ui::viewOf<ipcam::CamView>(), [&](int size) {
        for (const int id : cloud.documents().keys())
            cloud.remove(id);
        // Gives each camera an identifier of its own: 0 becomes 025A12001000 and 63 becomes
        // 025A1200103F.
        for (int i = 0; i < size; ++i)
            cloud.addPeekbox(QString("Camera %1").arg(i), QString::asprintf("025A1200%04X", 0x1000 + i), "secret");
        return installation.context().peekboxModel.syncData();
    });
    bench::report(state, "listed", double(longest), longest == LARGE);
}

void gatewayList(benchmark::State &state)
{
    Installation installation;
    domvari::DomvariModel &model = installation.context().domvariModel;
    installation.compareSizes(state, ui::viewOf<domvari::DomvariCarousel>(&model), [&](int size) {
        // The simulated cloud's own records are replaced in place, with ids from 1000 up to 1063
        // for 64 gateways. The refresh below then makes the model fetch them.
        QList<sim::GatewayCloud::Record> &records = installation.home.gateways.records;
        records.clear();
        for (int i = 0; i < size; ++i)
            records.append(
                {.gatewayId = QString::number(1000 + i), .name = "Gateway", .passkey = QString("passkey-%1").arg(i)});
        return model.gateways().forceRefresh();
    });
}

BENCHMARK(cameraList)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(gatewayList)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
