// The CPU time of a refresh that lists 64 adapters with their data rates, beside that of one that lists 8. The
// simulated network runs in this process, so its answering is counted on both sides.
#include "bench/support/Ratio.h"

#include "plclib/PLCManager.h"
#include "plclib/views/PLCView.h"
#include "sim/powerline/Powerline.h"
#include "ui/engine/Engine.h"
#include "ui/navigation/ViewNavigator.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

using bench::handleEventsUntil;
using plclib::PLCManager;

namespace {

constexpr int SMALL = 8;
constexpr int LARGE = 64;

/// One for all measurements, since the adapter manager stays with the first adapter that it has found.
class Network : public platform::Singleton<Network>
{
public:
    Network()
    {
        _powerline.growTo(LARGE);
        _members = _powerline.peersOf(_powerline.hallway);
        _powerline.livingRoomHost.setFault(sim::Fault::Silent);
        PLCManager::getInstance()->initialize();
        handleEventsUntil([] { return adapters().size() == LARGE; });
    }

    static const plclib::AdapterList::Records &adapters() { return PLCManager::getInstance()->devices()->records(); }

    void refresh(int size)
    {
        int number = 1;
        for (sim::Adapter *member : std::as_const(_members))
            member->password = ++number <= size ? _powerline.hallway.password : "unplugged";
        PLCManager::getInstance()->getDevices();
        handleEventsUntil([size] { return adapters().size() == size; });
    }

    static void awaitRates()
    {
        handleEventsUntil([] { return adapters().last()->txRate() > 0; });
    }

private:
    sim::Powerline _powerline;
    QList<sim::Adapter *> _members;
};

void compareSizes(benchmark::State &state, const std::function<void(int)> &list)
{
    // Each turn clears its own list away, or the small one would pay for the large one before it.
    const auto turn = [&](int size) {
        list(size);
        PLCManager::getInstance()->devices()->clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    bench::compareCpu(state, {.floor = [&] { turn(SMALL); }, .subject = [&] { turn(LARGE); }, .atMost = 10});
}

void adapterList(benchmark::State &state)
{
    Network &network = *Network::getInstance();
    compareSizes(state, [&](int size) {
        network.refresh(size);
        PLCManager::getInstance()->getTxRates(*PLCManager::getInstance()->getLocalDevice());
        Network::awaitRates();
    });
}

// The carousel asks for the rates itself, and the refresh ends when it has been drawn.
void adapterCarousel(benchmark::State &state)
{
    Network &network = *Network::getInstance();
    ui::ViewNavigator navigator;
    QQmlApplicationEngine engine;
    ui::prepareEngine(engine);
    engine.setInitialProperties({{"navigator", QVariant::fromValue(&navigator)}});
    engine.loadData("import QtQuick; import Tamberu.Ui; Window { property alias navigator: stage.navigator;"
                    "width: 360; height: 700; visible: true; ViewStage { id: stage; anchors.fill: parent } }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    navigator.push<plclib::PLCView>();
    navigator.validateNow();

    compareSizes(state, [&](int size) {
        network.refresh(size);
        Network::awaitRates();
        window->grabWindow();
    });
}

BENCHMARK(adapterList)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(adapterCarousel)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
