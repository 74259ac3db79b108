// Holds the tiles and the dashboard's grid, runs delete mode, and carries navigation requests to the application.
#pragma once

#include "platform/Singleton.h"
#include "tile/TileObject.h"
#include "ui/lists/ItemList.h"

#include <QtQml/qqmlregistration.h>

#include <deque>

namespace tile {

class TileManager : public QObject, public platform::Singleton<TileManager>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is only one")
    /// A list model, so that a button whose tile stays keeps its item, and with it a press, while others come and go.
    Q_PROPERTY(ui::ItemList *buttons READ buttonList CONSTANT)
    Q_PROPERTY(bool isInDeleteState READ isInDeleteState NOTIFY isInDeleteStateChanged)

public:
    /// Frames a second while the live camera view is shown, and after it.
    static constexpr int FRAMERATE_HIGH = 15;
    static constexpr int FRAMERATE_LOW = 5;

    /// The number of registered tiles; -1 until the build settings are applied.
    int enabledTiles() const { return _enabledTiles; }
    void setEnabledTiles(int count);

    /// Registers the tile `T(arguments...)`.
    template <typename T, typename... Arguments>
    void registerTile(Arguments... arguments)
    {
        _tiles.emplace_back([arguments...] { return std::make_unique<T>(arguments...); });
        setEnabledTiles(_enabledTiles + 1);
    }

    /// Takes effect once the metadata store has ended loading, which may be at once.
    void initializeTiles();
    bool areTilesInitialized() const { return _initialized; }
    /// Brings back every tile that is not active, by starting it afresh.
    Q_INVOKABLE void rescanTiles();
    void exit();

    // All in the order of registration.
    TileObject *getSingleTile() const { return tiles().value(0); }
    QList<TileObject *> getActiveTiles() const { return tilesWith(TileObject::Status::Active); }
    TileObject *getFirstActiveTile() const { return getActiveTiles().value(0); }
    qsizetype countActiveTiles() const { return getActiveTiles().size(); }
    qsizetype countInitializingTiles() const { return tilesWith(std::nullopt).size(); }
    QList<TileObject *> deletedTiles() const { return tilesWith(TileObject::Status::Deleted); }
    QList<TileObject *> tilesWithAddView() const;

    /// The grid: the buttons of the active tiles, by their order.
    QObjectList buttons() const { return _buttons.items(); }

    /// Whether the start opens the only active tile; none while that is open. False holds for the rest of the run.
    std::optional<bool> mustSkipHomeView() const { return _mustSkipHomeView; }
    void setMustSkipHomeView(std::optional<bool> skip);

    bool isInDeleteState() const { return _isInDeleteState; }
    void setInDeleteState(bool on);
    /// Removes the tiles whose buttons the user has hidden.
    Q_INVOKABLE void applyDeleteState();
    Q_INVOKABLE void cancelDeleteState();
    void exitDeleteState() { setInDeleteState(false); }

    void goToHomeView() { emit tileEvent({TileObject::Status::Exit}); }
    void goToAddView(TileObject *tile) { emit tileEvent({TileObject::Status::Add, tile}); }
    /// Shows the error screen, unless the message is empty.
    void handleError(const QString &source, const QString &message);

    /// Such as "Version 1.0.0 (2017-05-08)".
    QString versionString();

    /// An error screen was asked for and is not made yet.
    bool displayingErrorMessageView = false;

signals:
    /// The requests Execute, Add, Exit and Error.
    void tileEvent(const tile::TileEvent &event);
    void pushNotificationItemEvent(const tile::PushNotificationItemEvent &event);
    void tilesInitialized();
    void numberOfTileObjectsChanged();
    void enabledTilesChanged();
    void mustSkipHomeViewChanged();
    void isInDeleteStateChanged();
    void deletedTilesChanged();

private:
    friend Singleton;
    TileManager();

    ui::ItemList *buttonList() { return &_buttons; }
    QList<TileObject *> tiles() const;
    QList<TileObject *> tilesWith(std::optional<TileObject::Status> status) const;
    void onTileEvent(const TileEvent &event);
    void onEnterDeleteState(const FXGIconButton *pressed);
    void addtilesUI();
    void refreshMustSkipHomeView();

    std::deque<TileItem> _tiles;
    ui::ItemList _buttons;
    int _enabledTiles = -1;
    std::optional<bool> _mustSkipHomeView;
    std::optional<QString> _versionString;
    bool _storeLoaded = false;
    bool _waitsForStore = false;
    bool _initialized = false;
    bool _isInDeleteState = false;
};

} // namespace tile
