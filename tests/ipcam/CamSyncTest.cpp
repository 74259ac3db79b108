#include "Cams.h"

#include "common/persistence/AppLocalStore.h"
#include "ipcam/CamManager.h"
#include "ipcam/cloud/CamDAO.h"
#include "ipcam/cloud/CamListModel.h"
#include "sim/cloud/CloudCameras.h"
#include "support/cloud/CloudFixture.h"

using namespace ipcam;
using sim::HttpResponse;
using test::cam;
using test::macOf;
using test::namesOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(CamObjectTest, ARecordBecomesSixTextsOrNulls)
{
    const CamPtr record = cam(1, "Porch");
    record->setHref("http://cloud.example/1");
    const auto body = [&] {
        CamObject document;
        document.init(*record);
        return document.toJson();
    };
    EXPECT_EQ(body(), (QJsonObject{{"name", "Porch"},
                                   {"type", "peekbox"},
                                   {"config", R"({"password":"secret-1","peekboxId":"025A10EE0001"})"},
                                   {"rotation", "0"},
                                   {"previewMimeType", QJsonValue()},
                                   {"previewPicture", QJsonValue()}}));

    for (const auto &[size, rest] : {std::pair{57, "\n"}, {58, "\nAA=="}}) {
        record->setPicture(QByteArray(size, '\0'));
        EXPECT_EQ(body()["previewPicture"].toString(), QString(76, u'A') + rest);
        EXPECT_EQ(body()["previewMimeType"].toString(), "image/jpeg");
    }
}

TEST(CamObjectTest, OnlyACompleteConfigOfAKnownTypeIsRead)
{
    const std::tuple<const char *, const char *, std::optional<CamConfig>> cases[] = {
        {"peekbox", R"({"peekboxId":"025A10EE0001","password":"x"})", PeekboxConfig(macOf(1), "x")},
        {"stream", R"({"streamURL":"http://s","demoCamId":7})", StreamCamConfig{"http://s", "7"}},
        {"peekbox", R"({"peekboxId":"025A10EE0001"})", std::nullopt},
        {"other", R"({"peekboxId":"025A10EE0001","password":"x"})", std::nullopt},
    };
    for (const auto &[type, config, expected] : cases) {
        CamObject document;
        document.init(QJsonObject{{"name", "N"}, {"type", type}, {"config", config}, {"previewPicture", "YW\nJj"}});
        EXPECT_TRUE(document.configObject() == expected) << config;
        EXPECT_EQ(document.name, "N");
        EXPECT_EQ(document.previewObject(), "abc");
    }
    EXPECT_THROW(CamObject().init(QJsonObject{{"config", "{"}}), common::AnswerError);
}

class CamSyncTest : public test::CloudFixture
{
protected:
    CamSyncTest() { install("phone"); }

    /// Ends the installation that runs, and starts this one.
    void install(const QString &name)
    {
        _model.reset();
        set("storage.dir", homeFolder().filePath(name));
        restart();
        _dao.setZcloud(&account().zcloud);
        account().daos.registerDAO(&_dao);
        _model = std::make_unique<CamListModel>(&account().daos);
        signIn();
        settle();
        _model->setHref(account().userModel.hrefCams());
        zcloud::CloudSyncManager::instance()->sync(_model.get());
    }

    QString sync() { return test::Outcome(_model->syncData()).wait(); }

    /// The user acts when the cloud has the first request with this method, and before its answer is heard.
    QString syncWhile(const QByteArray &method, std::function<void()> action)
    {
        const QObject receiver;
        QObject::connect(&cloud.server(), &sim::HttpServer::requested, &receiver, [&](const sim::HttpRequest &request) {
            if (request.method == method && action)
                std::exchange(action, {})();
        });
        return sync();
    }

    void answer(const QByteArray &method, const QString &path, const HttpResponse &response)
    {
        cloud.route(method, path, [=](sim::Account &, const sim::HttpRequest &) { return response; });
    }

    static CamManager &list() { return *CamManager::getInstance(); }
    static QStringList names() { return namesOf(list().devices()); }
    static CamPtr named(const QString &name) { return list().devices().value(names().indexOf(name)); }

    static void rename(const QString &name, const QString &newName)
    {
        const CamPtr record = named(name);
        ASSERT_TRUE(record);
        record->setName(newName);
        list().updateDevice(record);
    }

    static QStringList pending()
    {
        CamRecords records = list().persistentDevices();
        records.removeIf([](const CamPtr &record) { return record->sync() == SyncState::NONE; });
        return namesOf(records);
    }

    void seed(const QStringList &names)
    {
        for (int number = 1; const QString &name : names)
            cameras.addPeekbox(name, macOf(number++), "from-the-cloud");
        ASSERT_EQ(sync(), "result");
    }

    sim::CloudCameras cameras{cloud};

private:
    CamDAO _dao;
    std::unique_ptr<CamListModel> _model;
};

TEST_F(CamSyncTest, TheListIsLoadedOnlyWhenItHasChanged)
{
    const int porch = cameras.addPeekbox("Porch", macOf(1), "porch-secret", 90, "jpeg");
    cameras.addStream("Town", "http://demo.example/town", "town");
    EXPECT_FALSE(CamListModel::isSynchronized());
    EXPECT_EQ(sync(), "result");
    EXPECT_TRUE(CamListModel::isSynchronized());
    ASSERT_THAT(names(), ElementsAre("Porch", "Town"));
    EXPECT_EQ(named("Porch")->password(), "porch-secret");
    EXPECT_EQ(named("Porch")->rotation(), 90);
    EXPECT_EQ(named("Porch")->picture(), "jpeg");
    EXPECT_FALSE(named("Town")->isPeekbox());

    install("phone");
    sync();
    EXPECT_TRUE(CamListModel::isSynchronized());
    EXPECT_EQ(cloud.requests("GET", "/cams/1").size(), 1);

    cameras.remove(porch);
    sync();
    EXPECT_THAT(names(), ElementsAre("Town"));
    EXPECT_EQ(log.count("porch-secret"), 0);
}

TEST_F(CamSyncTest, AReloadThatFailsHalfwayChangesNothing)
{
    list().addDevice(cam(9, "Mine"));
    cameras.addPeekbox("A", macOf(1), "secret");
    for (const HttpResponse &broken : {HttpResponse{404}, HttpResponse{200, "<html>"}}) {
        log.allow("WARN|ERROR");
        answer("GET", "/cams/1", broken);
        EXPECT_NE(sync(), "result");
        EXPECT_THAT(names(), ElementsAre("Mine"));
        EXPECT_FALSE(CamListModel::isSynchronized());
    }
    answer("GET", "/cams", HttpResponse::json(QJsonObject()));
    sync();
    EXPECT_THAT(names(), ElementsAre("Mine"));
    EXPECT_FALSE(CamListModel::isSynchronized());
}

TEST_F(CamSyncTest, TwoInstallationsAgreeAfterEditsMadeOffline)
{
    log.allow("WARN|ERROR");
    seed({"Attic", "Barn", "Cellar", "Door"});
    install("tablet");
    sync();

    cloud.setAway(true);
    rename("Attic", "Loft");
    rename("Barn", "Stable");
    list().removeDevice(named("Door"));
    list().addDevice(cam(5, "Eaves"));
    list().addDevice(cam(7, "Gate"));
    EXPECT_NE(sync(), "result");
    cloud.setAway(false);

    install("phone");
    list().removeDevice(named("Barn"));
    list().removeDevice(named("Door"));
    named("Cellar")->setPassword("changed-here");
    list().updateDevice(named("Cellar"));
    list().addDevice(cam(6, "Fence"));
    list().addDevice(cam(7, "Gateway"));

    for (const char *installation : {"phone", "tablet", "tablet", "phone"}) {
        install(installation);
        EXPECT_EQ(sync(), "result");
    }
    const QStringList agreed{"Cellar", "Eaves", "Fence", "Gateway", "Loft", "Stable"};
    EXPECT_EQ(cameras.names(), agreed);
    for (const char *installation : {"phone", "tablet"}) {
        install(installation);
        ASSERT_EQ(names(), agreed) << installation;
        EXPECT_EQ(named("Cellar")->password(), "changed-here");
        EXPECT_THAT(pending(), IsEmpty());
    }
}

TEST_F(CamSyncTest, ARefusedRecordBlocksNoOtherAndOutlivesTheReload)
{
    log.allow("WARN|ERROR");
    seed({"A", "B", "C", "D"});
    answer("PUT", "/cams/1", {400});
    answer("PUT", "/cams/2", {200, "no result"});
    rename("A", "A2");
    rename("B", "B2");
    rename("C", "D");
    list().addDevice(cam(5, "E"));
    cameras.addPeekbox("F", macOf(6), "secret");

    EXPECT_EQ(sync(), "result");
    EXPECT_THAT(cameras.names(), ElementsAre("A", "B", "C", "D", "E", "F"));
    EXPECT_THAT(names(), ElementsAre("A2", "B2", "D", "D", "E", "F"));
    EXPECT_THAT(pending(), ElementsAre("A2", "B2", "D"));
}

TEST_F(CamSyncTest, ANewCameraWhoseNameIsTakenGetsAnother)
{
    list().addDevice(cam(7));
    list().addDevice(cam(8, "Porch"));
    seed({"Cam-1", "Porch"});
    sync();
    const QStringList all{"Cam-1", "Cam-2", "Porch", "Porch 2"};
    EXPECT_EQ(names(), all);
    EXPECT_EQ(cameras.names(), all);
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(CamSyncTest, PasswordsThatTheSecureStoreHasLostComeBackFromTheCloud)
{
    seed({"A"});
    common::AppLocalStore::remove("cameraPasswords");
    install("phone");
    sync();
    EXPECT_EQ(named("A")->password(), "from-the-cloud");
}

TEST_F(CamSyncTest, CamerasWithoutAUsableConfigAreToldApart)
{
    cameras.addPeekbox("A", "", "");
    cameras.addPeekbox("B", "", "");
    sync();
    list().removeDevice(named("B"));
    sync();
    EXPECT_THAT(cameras.names(), ElementsAre("A"));
}

TEST_F(CamSyncTest, ADeletionOfWhatIsGoneIsDone)
{
    log.allow("WARN|ERROR");
    seed({"A"});
    answer("DELETE", "/cams/1", {404});
    list().removeDevice(named("A"));
    sync();
    EXPECT_THAT(list().persistentDevices(), IsEmpty());
}

TEST_F(CamSyncTest, AnAnswerConfirmsOnlyWhatWasSent)
{
    const auto agreesOn = [&](const QStringList &expected) {
        EXPECT_EQ(names(), expected);
        sync();
        EXPECT_EQ(names(), expected);
        EXPECT_EQ(cameras.names(), expected);
        EXPECT_THAT(pending(), IsEmpty());
    };

    list().addDevice(cam(1, "Sent"));
    syncWhile("POST", [] { rename("Sent", "Renamed while created"); });
    agreesOn({"Renamed while created"});

    rename("Renamed while created", "Sent");
    syncWhile("PUT", [] { rename("Sent", "Renamed while saved"); });
    agreesOn({"Renamed while saved"});

    list().removeDevice(cam(1));
    syncWhile("DELETE", [] { list().addDevice(cam(1, "Added while deleted")); });
    agreesOn({"Added while deleted"});

    rename("Added while deleted", "Sent");
    syncWhile("PUT", [] { list().removeDevice(cam(1)); });
    agreesOn({});

    list().addDevice(cam(2, "Sent"));
    syncWhile("POST", [] { list().removeDevice(cam(2)); });
    agreesOn({});
}

TEST_F(CamSyncTest, NoChangeIsSentTwiceAndNoAnswerOutlivesALogout)
{
    list().addDevice(cam(1, "Once"));
    syncWhile("POST", [] {
        zcloud::CloudSyncManager::instance()->setEnabled(false);
        zcloud::CloudSyncManager::instance()->setEnabled(true);
    });
    EXPECT_EQ(cloud.requests("POST", "/cams").size(), 1);

    cameras.addPeekbox("Late", macOf(2), "secret");
    syncWhile("GET", [] { list().clear(); });
    settle();
    EXPECT_THAT(list().persistentDevices(), IsEmpty());
}

} // namespace
