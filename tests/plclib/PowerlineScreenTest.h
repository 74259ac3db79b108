// A window for the powerline screens, with a record of what they send to the error screen.
#pragma once

#include "PowerlineFixture.h"
#include "common/utils/LocalizationUtils.h"
#include "support/window/ScreenTest.h"
#include "tile/TileManager.h"

namespace test {

class PowerlineScreenTest : public WithScreens<PowerlineFixture>
{
public:
    static QString text(const char *key) { return common::LocalizationUtils::getString(key); }

    void watchReports()
    {
        QObject::connect(tile::TileManager::getInstance(), &tile::TileManager::tileEvent, &context,
                         [this](const tile::TileEvent &event) { reports << event.errorMsg; });
    }

    void prepare()
    {
        watchReports();
        discover();
    }

    QStringList reports;
};

} // namespace test
