/*
 * Checks which tiles reach the grid as their status changes, that a removal outlasts a restart,
 * and how the version text is put together. The tile tests go through start(), which restarts,
 * registers the tiles A, B and so on, and moves the clock on before anything is read; grid() then
 * sums up the result as one string of labels.
 */
#include "common/utils/BuildSettingsLoader.h"
#include "support/Fixture.h"
#include "tile/TestTile.h"

using test::TestTile;
using tile::TileManager;
using enum TestTile::Kind;
using enum tile::TileObject::Status;

namespace {

struct TileManagerTest : test::Fixture
{
    TileManager *start(const QList<TestTile::Kind> &kinds)
    {
        restart();
        test::addTiles(kinds);
        clock.advance(200ms);
        return TileManager::getInstance();
    }

    static QString grid()
    {
        QString labels;
        for (const QObject *button : TileManager::getInstance()->buttons())
            labels += button->property("label").toString();
        return labels;
    }
};

TEST_F(TileManagerTest, TheGridFollowsTheOrderWhicheverTileTurnsActiveFirst)
{
    TileManager *manager = start({Searching, ActiveByItself});
    EXPECT_EQ(grid(), "B");
    EXPECT_EQ(manager->countInitializingTiles(), 1);
    EXPECT_EQ(manager->mustSkipHomeView(), std::nullopt);

    // The single tile is A here, as the grid shows: making it active puts an A before the B.
    manager->getSingleTile()->setStatus(Active);
    EXPECT_EQ(grid(), "AB");
    EXPECT_EQ(manager->mustSkipHomeView(), false);

    manager->getSingleTile()->setStatus(Inactive);
    EXPECT_EQ(grid(), "B");
    // The cast holds because start() registers nothing but TestTile objects.
    EXPECT_EQ(static_cast<TestTile *>(manager->getSingleTile())->exits, 1);
    EXPECT_EQ(manager->mustSkipHomeView(), false);
}

TEST_F(TileManagerTest, ARemovalLastsUntilARescan)
{
    start({ActiveByItself, ActiveByItself})->getSingleTile()->setStatus(Deleted);

    TileManager *manager = start({ActiveByItself, ActiveByItself});
    EXPECT_EQ(grid(), "B");
    EXPECT_EQ(manager->deletedTiles().size(), 1);

    manager->rescanTiles();
    EXPECT_EQ(grid(), "AB");
    // Another restart shows that the rescan has cleared the removal for good, not just for the
    // running manager.
    start({ActiveByItself, ActiveByItself});
    EXPECT_EQ(grid(), "AB");
}

TEST_F(TileManagerTest, TheVersionTextHasTheBuildDateWhenThereIsOne)
{
    common::BuildSettingsLoader::init();
    EXPECT_THAT(TileManager::getInstance()->versionString().toStdString(),
                testing::MatchesRegex(R"(Version [0-9.]+ \(2017-05-08\))"));

    // There is no 31 February, so the text must leave out the brackets along with the date.
    const QString path = homeFolder().filePath("other.xml");
    test::writeFile(path, "<settings><date>31.02.2017</date></settings>");
    set("build.settings", path);
    restart();
    common::BuildSettingsLoader::init();
    EXPECT_FALSE(TileManager::getInstance()->versionString().contains(u'('));
}

} // namespace
