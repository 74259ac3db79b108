// The main stack's first screen. Whenever it is shown it decides where the user starts, and moves on.
#pragma once

#include "platform/Timer.h"
#include "ui/navigation/View.h"

namespace tile {

class StartView : public ui::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(bool hasNoTiles READ hasNoTiles NOTIFY routed)

public:
    static constexpr std::chrono::milliseconds POLL_INTERVAL{1000};
    /// How long tiles that have not decided yet, such as one that is looking for adapters, are waited for.
    static constexpr std::chrono::milliseconds GRACE{2500};

    StartView();

    /// The build has switched every tile off, so there is nowhere to go.
    static bool hasNoTiles();

signals:
    void routed();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    void showFirstTileView();
    void enterFirstView();

private:
    platform::Timer _poll{POLL_INTERVAL, 1};
    platform::Timer _grace{GRACE, 1};
};

} // namespace tile
