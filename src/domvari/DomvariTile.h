// The dashboard tile of the home-automation gateways.
#pragma once

#include "tile/TileObject.h"

namespace domvari {

class DomvariModel;

class DomvariTile : public tile::TileObject
{
    Q_OBJECT

public:
    explicit DomvariTile(DomvariModel *model);

    /// A tile that the user has removed comes back once the cloud has named a gateway.
    void initialize() override;
    QString toString() const override;

    // The separate home-automation application, which exists for Android and iOS only.
    static bool nativeAppIsInstalled();
    static void startNativeApp();

protected:
    void createDashboardUI() override;
    void initStatus() override { setStatus(Status::Active); }

private:
    DomvariModel &_model;
};

} // namespace domvari
