// The cameras' button on the dashboard.
#pragma once

#include "tile/TileObject.h"

namespace ipcam {

/// Starting it gives the engine its login table, and from then on a logout takes the account's cameras away.
class CameraTile : public tile::TileObject
{
    Q_OBJECT

public:
    CameraTile();

    void initialize() override;
    QString toString() const override;

protected:
    void createDashboardUI() override;

private:
    void onLogout();
};

} // namespace ipcam
