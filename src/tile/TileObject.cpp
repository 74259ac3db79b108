#include "tile/TileObject.h"

#include "tile/persistence/ApplicationPersistenceManager.h"

#include <QLoggingCategory>

namespace tile {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.tile.TileObject")
}

TileObject::TileObject(QString statusKey, QObject *model) : model(model), _statusKey(std::move(statusKey)) { }

void TileObject::initialize()
{
    setStatus(tileStatusNamed(ApplicationPersistenceManager::getInstance()->getTileStatus(_statusKey).value_or("")));
}

void TileObject::execute()
{
    emit tileEvent({Status::Execute, this});
}

void TileObject::setStatus(std::optional<Status> status)
{
    _status = status;
    if (status)
        emit tileEvent({*status, this});
    else
        initStatus();

    // What was given is stored, not what initStatus() made of it: a tile that decides by itself does so at every start.
    const auto text = status ? std::optional(tile::toString(*status)) : std::nullopt;
    ApplicationPersistenceManager::getInstance()->setTileStatus(_statusKey, text);
    qCDebug(lc) << _statusKey << "is set to" << text.value_or("none");
}

void TileObject::createDashboardUI()
{
    _dashboardUI = new FXGIconButton(this);
    _dashboardUI->setLabel("TileObject");
    connect(_dashboardUI, &FXGIconButton::clicked, this, &TileObject::handlerUIClick);
}

void TileObject::handlerUIClick()
{
    if (!_dashboardUI->deleteState())
        execute();
    else if (_dashboardUI->firstClickSkipped)
        _dashboardUI->setVisible(false);
    else
        _dashboardUI->firstClickSkipped = true;
}

TileObject *TileItem::instance() const
{
    if (!_instance) {
        _instance = _factory();
        _instance->createDashboardUI();
    }
    return _instance.get();
}

} // namespace tile
