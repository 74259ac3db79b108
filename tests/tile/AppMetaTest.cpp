#include "tile/persistence/ApplicationPersistenceManager.h"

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

TEST_F(AppMetaTest, ReadsTheLowerCaseSpellingToo)
{
    AppData data;
    data.init({{"viewName", "camel"},
               {"viewname", "lower"},
               {"hasAddedACamOnce", false},
               {"hasaddedacamonce", "0"},
               {"tilesStatus", QVariantMap{{"camel", QVariantMap()}}},
               {"tilesstatus", R"({"lower": {"status": "Active"}})"}});
    EXPECT_EQ(data.viewName, "camel");
    EXPECT_TRUE(data.hasAddedACamOnce);
    EXPECT_EQ(data.tilesStatus->keys(), QStringList{"lower"});

    data.init({{"tilesStatus", "{broken"}, {"hasAddedACamOnce", 0}});
    EXPECT_EQ(data.tilesStatus, QVariantMap());
    EXPECT_FALSE(data.hasAddedACamOnce);
}

} // namespace
