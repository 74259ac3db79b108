// The adapter manager on a simulated powerline network, with a record of what it reports.
#pragma once

#include "plclib/PLCManager.h"
#include "sim/powerline/Powerline.h"
#include "support/Fixture.h"

#include <QTcpSocket>

namespace test {

class PowerlineFixture : public Fixture
{
public:
    static plclib::PLCManager *manager() { return plclib::PLCManager::getInstance(); }
    static plclib::PLCDataPtr record(const sim::Adapter &adapter) { return manager()->devices()->find(adapter.mac); }

    static QStringList names()
    {
        QStringList names;
        for (const plclib::PLCDataPtr &record : manager()->devices()->records())
            names.append(record->name());
        return names;
    }

    /// Starts the search, and the record of reports.
    void start()
    {
        using plclib::PLCManager;
        QObject::connect(manager(), &PLCManager::adapterFound, &context,
                         [this](const auto &found) { adapters << found; });
        QObject::connect(manager(), &PLCManager::commandSuccess, &context,
                         [this](const auto &set) { successes << set; });
        QObject::connect(manager(), &PLCManager::error, &context, [this](const plclib::zHCIErrorEvent &event) {
            if (!event.isHide())
                errors << event;
        });
        manager()->initialize();
    }

    /// Until the hallway is the default adapter, the living room is verified too and the list is complete.
    void discover()
    {
        start();
        ASSERT_SOON(names().size() == network.peersOf(network.hallway).size() + 1);
        ASSERT_TRUE(clock.advanceUntil([this] { return adapters.size() == 2; }, 1s));
    }

    /// The local adapter sends these bytes in answer to every change.
    void answerChangesWith(const QByteArray &answer)
    {
        network.hallwayHost.zhci.routeRaw("PUT", "", [answer](const sim::HttpRequest &, QTcpSocket *socket) {
            socket->write(answer);
            socket->disconnectFromHost();
        });
    }

    /// The local adapter takes every change and leaves the connection open, in `held`.
    void holdChanges()
    {
        network.hallwayHost.zhci.routeRaw("PUT", "",
                                          [this](const sim::HttpRequest &, QTcpSocket *socket) { held << socket; });
    }

    void answerHeld(const QByteArray &answer)
    {
        QTcpSocket *socket = held.takeFirst();
        socket->write(answer);
        socket->disconnectFromHost();
    }

    sim::Powerline network;
    QList<plclib::PLCDataPtr> adapters;
    QList<plclib::zHCISetMessagePtr> successes;
    QList<plclib::zHCIErrorEvent> errors;
    QList<QPointer<QTcpSocket>> held;
    QObject context;
};

} // namespace test
