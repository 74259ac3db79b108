// The dashboard's powerline tile: it runs discovery, and appears with the first adapter that is found.
#pragma once

#include "tile/TileObject.h"

namespace plclib {

class PLCManager;

class NetworkTile : public tile::TileObject
{
    Q_OBJECT

public:
    NetworkTile();

    void initialize() override;
    void exit() override;
    QString toString() const override;

protected:
    void createDashboardUI() override;

private:
    void handlerzHCIAdapterFound();

    PLCManager *_manager;
};

} // namespace plclib
