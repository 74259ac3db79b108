// The base of the dashboard's tiles: one device family's button, status and first screens.
#pragma once

#include "tile/TileEvent.h"
#include "tile/components/FXGIconButton.h"
#include "ui/navigation/ViewFactory.h"

#include <QObject>

namespace tile {

class TileObject : public QObject
{
    Q_OBJECT

public:
    using Status = TileEvent::Status;

    /// Takes the stored status.
    virtual void initialize();
    /// Asks for the tile's first screen.
    virtual void execute();
    /// Stops what initialize() started.
    virtual void exit() { }
    /// The tile's name for the user.
    virtual QString toString() const { return _statusKey; }

    /// None while the tile has not decided.
    std::optional<Status> status() const { return _status; }
    /// Reports and stores the status, also when it is the same as before.
    void setStatus(std::optional<Status> status);

    FXGIconButton *dashboardUI() const { return _dashboardUI; }

    /// Buttons stand in ascending order.
    int order = 1000;
    /// The data of firstView.
    QObject *model;
    ui::ViewFactory firstView;
    /// Empty when no device can be added.
    ui::ViewFactory addView;

signals:
    void tileEvent(const tile::TileEvent &event);

protected:
    /// The status is stored under the key, such as "de.zumrak.plclib::NetworkTile".
    explicit TileObject(QString statusKey, QObject *model = nullptr);

    /// Runs right after construction. An override calls it and then gives the button its label and style name.
    virtual void createDashboardUI();
    /// Runs when the status is set to none.
    virtual void initStatus() { }
    virtual void handlerUIClick();

private:
    friend class TileItem;

    QString _statusKey;
    std::optional<Status> _status;
    FXGIconButton *_dashboardUI = nullptr;
};

/// A registered tile, which is made when it is first needed.
class TileItem
{
public:
    using Factory = std::function<std::unique_ptr<TileObject>()>;

    explicit TileItem(Factory factory) : _factory(std::move(factory)) { }

    TileObject *instance() const;

private:
    Factory _factory;
    mutable std::unique_ptr<TileObject> _instance;
};

} // namespace tile
