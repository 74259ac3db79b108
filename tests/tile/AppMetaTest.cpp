/*
 * Checks how the store of the application's own data keeps, merges and reads its values: across a
 * restart, against a cloud that answers late, and from raw maps with two spellings of each key.
 * The cloud test runs on the manual clock and looks at the bytes that the simulated server holds.
 */
#include "tile/persistence/ApplicationPersistenceManager.h"

#include "sim/services/FormApi.h"
#include "support/Fixture.h"

#include <QSignalSpy>

using tile::AppData;
using tile::ApplicationPersistenceManager;

namespace {

using AppMetaTest = test::Fixture;

TEST_F(AppMetaTest, EverythingComesBackAfterARestart)
{
    auto *store = ApplicationPersistenceManager::getInstance();
    store->loadData();
    QSignalSpy nameChanges(store, &ApplicationPersistenceManager::viewNameChanged);
    // Setting an empty name for the first time is a change, because no name was set before; the
    // repetition is not. Hence the count of 1 below.
    store->setViewName("");
    store->setViewName("");
    store->setHasAddedACamOnce(true);
    store->setTileStatus("a", "Deleted");
    store->setTileHaveBeenSeenOnce("a", true);
    store->setTileStatus("b", "Active");
    store->setTileStatus("b", std::nullopt);
    EXPECT_EQ(nameChanges.count(), 1);

    restart();
    store = ApplicationPersistenceManager::getInstance();
    store->loadData();

    EXPECT_EQ(store->viewName(), "");
    EXPECT_TRUE(store->hasAddedACamOnce());
    EXPECT_EQ(store->getTileStatus("a"), "Deleted");
    EXPECT_TRUE(store->getTileHaveBeenSeenOnce("a"));
    EXPECT_EQ(store->getTileStatus("b"), std::nullopt);
    EXPECT_FALSE(store->getTileHaveBeenSeenOnce("b"));
}

TEST_F(AppMetaTest, ALateAnswerNeitherLosesARemovalNorIsOverwritten)
{
    sim::FormApi api;
    set("cloud.store", api.url().toString());
    // A reference, so that the later checks see what the store has written.
    QByteArray &stored = api.values["AppMeta.dat"];
    stored = R"([{"hasAddedACamOnce":true,"tilesStatus":{"earlier":{"status":"Deleted"},"now":{"status":"Active"}}}])";
    api.setFault(sim::Fault::Slow);
    const QSignalSpy requests(&api.server, &sim::HttpServer::requested);
    auto *store = ApplicationPersistenceManager::getInstance();
    store->loadData();
    // The request must have arrived before the fault is lifted, or it would be answered at once.
    ASSERT_SOON(requests.size() == 1);
    api.setFault(sim::Fault::None);

    clock.advance(2s);
    // Both changes fall into the time before the answer. The merge must keep "Deleted" from either
    // side: the cloud's for "earlier", the local one for "now".
    store->setTileStatus("earlier", "Active");
    store->setTileStatus("now", "Deleted");
    clock.advance(sim::Device::SLOW_DELAY);
    // The seeded data has no such key, so its presence shows that the merged data was written.
    ASSERT_SOON(stored.contains("viewName"));
    store->setTileStatus("earlier", "Inactive");
    store->setViewName("last");
    ASSERT_SOON(stored.contains("last"));
    EXPECT_EQ(stored,
              R"([{"hasAddedACamOnce":true,"tilesStatus":{"earlier":{"status":"Deleted"},"now":{"status":"Deleted"}},)"
              R"("viewName":"last"}])");

    // A deleted tile ignored "Active" and "Inactive" above; only after its status is cleared does
    // it take a new one.
    store->setTileStatus("earlier", std::nullopt);
    store->setTileStatus("earlier", "Active");
    ASSERT_SOON(stored.contains("Active"));
}

TEST_F(AppMetaTest, ReadsTheLowerCaseSpellingToo)
{
    AppData data;
    // Where both spellings are given, the lower-case one wins. The string "0" counts as true,
    // unlike the number 0 further down, and the tiles may come as JSON text.
    data.init({{"viewName", "camel"},
               {"viewname", "lower"},
               {"hasAddedACamOnce", false},
               {"hasaddedacamonce", "0"},
               {"tilesStatus", QVariantMap{{"camel", QVariantMap()}}},
               {"tilesstatus", R"({"lower": {"status": "Active"}})"}});
    EXPECT_EQ(data.viewName, "camel");
    EXPECT_TRUE(data.hasAddedACamOnce);
    EXPECT_EQ(data.tilesStatus->keys(), QStringList{"lower"});

    // Unreadable JSON leaves an empty map in place of the earlier tiles.
    data.init({{"tilesStatus", "{broken"}, {"hasAddedACamOnce", 0}});
    EXPECT_EQ(data.tilesStatus, QVariantMap());
    EXPECT_FALSE(data.hasAddedACamOnce);
}

} // namespace
