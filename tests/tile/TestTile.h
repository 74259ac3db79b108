// A tile whose behaviour a test decides.
#pragma once

#include "tile/TileManager.h"
#include "tile/persistence/ApplicationPersistenceManager.h"
#include "ui/views/BaseStatesView.h"

namespace test {

class TitledView : public ui::BaseStatesView
{
public:
    explicit TitledView(const QString &title) { setTitle(title); }
};

class TestTile : public tile::TileObject
{
public:
    enum class Kind {
        ActiveByItself, ///< whenever its status is none
        Searching,      ///< until the test sets its status
    };

    TestTile(const QString &name, int place, Kind kind) : TileObject(name), _kind(kind)
    {
        order = place;
        firstView = ui::viewOf<TitledView>(name + " list");
        addView = ui::viewOf<TitledView>(name + " add");
    }

    void exit() override { ++exits; }

    int exits = 0;

private:
    void createDashboardUI() override
    {
        TileObject::createDashboardUI();
        dashboardUI()->setLabel(toString());
        dashboardUI()->setStyleName(QStringList{"domvari", "plcLib", "ipcam"}.at(order % 3));
    }

    void initStatus() override
    {
        if (_kind == Kind::ActiveByItself)
            setStatus(Status::Active);
    }

    Kind _kind;
};

/// Registers the tiles "A", "B", ... with the orders 1, 2, ... and initializes them.
inline void addTiles(const QList<TestTile::Kind> &kinds)
{
    auto *manager = tile::TileManager::getInstance();
    manager->setEnabledTiles(0);
    for (int i = 0; i < kinds.size(); ++i)
        manager->registerTile<TestTile>(QString(QChar('A' + i)), i + 1, kinds[i]);
    manager->initializeTiles();
}

} // namespace test
