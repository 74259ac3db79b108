#include "journeys/Journey.h"

#include "tile/views/StartView.h"

namespace {

using ShellJourney = test::Journey;

TEST_F(ShellJourney, ABuildWithoutTilesSaysSoAndBackLeavesIt)
{
    useBuildSettings("<tiles><qoru><disabled>true</disabled></qoru><cam><disabled>true</disabled></cam>"
                     "<dv><disabled>true</disabled></dv></tiles>");
    start();
    EXPECT_TRUE(shows(text("views.home.StartView.noTiles")));
    back();
    EXPECT_EQ(exitRequests, 1);
}

} // namespace
