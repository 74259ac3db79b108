/*
 * Runs a record store against a plain file, a shared object and an HTTP service, and checks what
 * survives reloading, damaged content, a full disk, a killed writer and a silent server. The typed
 * tests run once for each of the two file engines. They change the list through `add()`, which
 * stores it, and read it back through a second store, so that the result comes from the disk and
 * not from memory. The HTTP tests compare with the value that the simulated service holds.
 */
#include "common/persistence/DataOverFile.h"
#include "common/persistence/DataOverHTTP.h"
#include "common/persistence/DataOverSharedObject.h"
#include "common/utils/Utils.h"
#include "platform/Amf3.h"
#include "sim/services/FormApi.h"
#include "support/Desktop.h"
#include "support/Fixture.h"
#include "support/FullDisk.h"

#include <QThread>

#include <sys/stat.h>

using namespace common;
using testing::ElementsAre;
namespace Amf3 = platform::Amf3;

namespace {

struct Note : IPersistedData
{
    void init(const QVariantMap &value) override
    {
        text = value["text"].toString();
        if (text == "bad")
            throw std::runtime_error("a bad note");
    }

    // The two bytes come out as "+/8=" in Base64, with both characters that the URL-safe alphabet
    // replaces. `init()` does not read the picture, so a value that contains one was written by a
    // store and not seeded by a test.
    QVariantMap storedProperties() const override { return {{"text", text}, {"picture", QByteArray("\xFB\xFF")}}; }
    QString typeName() const override { return "Note"; }

    QString text;
};

template <typename Engine>
struct Notes : RecordStore<Note>
{
    explicit Notes(bool throughInit = true) : RecordStore("Notes.dat")
    {
        usePersitenceData = throughInit;
        // With `void` as the engine the store has none, and `if constexpr` keeps
        // `setEngine<void>()` from being instantiated.
        if constexpr (!std::is_void_v<Engine>)
            setEngine<Engine>();
    }

    void add(const QString &text)
    {
        data().emplaceBack(std::make_shared<Note>())->text = text;
        storeData();
    }

    QStringList texts() const
    {
        QStringList all;
        for (const auto &note : data())
            all.append(note->text);
        return all;
    }

    QSignalSpy loaded{this, &Notes::persistedDataLoaded};
};

template <typename Engine>
class LocalStore : public test::Fixture
{
protected:
    static constexpr bool SHARED = std::is_same_v<Engine, DataOverSharedObject>;

    static QByteArray fileOf(const QVariant &list) { return Amf3::write(SHARED ? QVariantMap{{"store", list}} : list); }

    // No clock step comes before the check for one signal, so the store must report within
    // `loadData()`. That holds once a file exists; without one the signal comes 200 ms later.
    static QStringList reloaded(bool throughInit = true)
    {
        Notes<Engine> notes(throughInit);
        notes.loadData();
        EXPECT_EQ(notes.loaded.size(), 1);
        return notes.texts();
    }

    const QString path = storageFolder().filePath(SHARED ? "Notes.dat.shared" : "Notes.dat");
    Notes<Engine> notes;
};

using LocalEngines = testing::Types<DataOverFile, DataOverSharedObject>;
TYPED_TEST_SUITE(LocalStore, LocalEngines, );

TYPED_TEST(LocalStore, TheFirstStartMakesAPrivateFileAndLaterOnesLoadAtOnce)
{
    this->notes.loadData();
    // Qt's flags use one hexadecimal digit each for owner, user, group and others. The mask 0x0777
    // drops the owner's digit, so 0x0600 must remain: no access for group or others.
    EXPECT_EQ(QFile::permissions(this->path) & 0x0777, QFile::ReadUser | QFile::WriteUser);
    this->clock.advance(199ms);
    EXPECT_EQ(this->notes.loaded.size(), 0);
    this->clock.advance(1ms);
    EXPECT_EQ(this->notes.loaded.size(), 1);

    this->notes.add("b");
    this->notes.add("a");
    EXPECT_THAT(this->reloaded(), ElementsAre("b", "a"));
}

TYPED_TEST(LocalStore, TakesABareRecordAndCanInsistOnTheType)
{
    const QVariantMap plain{{"text", "plain"}};
    test::writeFile(this->path, this->fileOf(plain));
    EXPECT_THAT(this->reloaded(), ElementsAre("plain"));

    const auto typed = [](const QString &type) {
        return QVariant::fromValue(Amf3::TypedObject{type, {{"text", type}}});
    };
    test::writeFile(this->path, this->fileOf(QVariantList{plain, typed("Other"), typed("Note")}));
    // With `usePersitenceData` set, the untyped record and the one of another type are taken as
    // well; without it, just the object whose type is "Note".
    EXPECT_THAT(this->reloaded(), ElementsAre("plain", "Other", "Note"));
    EXPECT_THAT(this->reloaded(false), ElementsAre("Note"));
}

TYPED_TEST(LocalStore, AFileThatCannotBeReadIsLoggedOnceAndKeptAside)
{
    this->log.allow("Cannot read");
    const QByteArray good = this->fileOf(QVariantList{QVariantMap{{"text", "a"}}});
    // Each content must be refused as a whole. Among them are a good file short of its last byte,
    // an empty one, one a byte over the size limit, a number instead of records, and a list whose
    // second record throws in `Note::init()`.
    const QByteArray damaged[] = {
        good.chopped(1),
        "",
        QByteArray(platform::StoreFile::MAX_SIZE + 1, '\1'),
        QByteArray::fromHex("090301").repeated(100'000),
        QByteArray::fromHex("090301 0900"),
        this->fileOf(7),
        this->fileOf(QVariantList{QVariantMap{{"text", "a"}}, QVariantMap{{"text", "bad"}}}),
    };
    int number = 0;
    for (const QByteArray &content : damaged) {
        // The macro's argument also advances the counter. The same store goes through all rounds,
        // so `number` is at once the count of loads, of log entries and of records: in round 3 the
        // list has two notes before `add()` and three after it.
        SCOPED_TRACE(++number);
        test::writeFile(this->path, content);
        const QStringList before = this->notes.texts();
        this->notes.loadData();
        EXPECT_EQ(this->notes.loaded.size(), number);
        EXPECT_EQ(this->notes.texts(), before);
        EXPECT_TRUE(test::readFile(this->path) == content);

        // Loading has left the damaged file where it was; the store that follows moves it aside
        // and does not log it a second time.
        this->notes.add("new");
        EXPECT_EQ(this->log.count("Cannot read"), number);
        EXPECT_EQ(this->reloaded().size(), number);
        const QString aside = this->path + (number == 1 ? ".unreadable" : QString(".unreadable-%1").arg(number));
        EXPECT_TRUE(test::readFile(aside) == content);
    }
}

TYPED_TEST(LocalStore, AFullDiskLeavesTheLastGoodFile)
{
    this->log.allow("storeView error");
    this->notes.add("a");
    {
        const test::FullDisk full;
        this->notes.add("b");
    }
    EXPECT_EQ(this->log.count("storeView error"), 1);
    EXPECT_THAT(this->reloaded(), ElementsAre("a"));
    // A leftover temporary file of the failed write would make this two.
    EXPECT_EQ(this->storageFolder().entryList(QDir::Files).size(), 1);
}

TYPED_TEST(LocalStore, StoringWhatTheFileHoldsAlreadyLeavesItInPlace)
{
    // A write puts a new file in the old one's place, which cannot get the old one's number while that is held open.
    const auto isReplacedAfter = [this](const std::function<void()> &storing) {
        QFile held(this->path);
        EXPECT_TRUE(held.open(QIODevice::ReadOnly));
        struct stat before
        {
        }, after{};
        fstat(held.handle(), &before);
        storing();
        stat(qPrintable(this->path), &after);
        return before.st_ino != after.st_ino;
    };
    this->notes.add("a");
    EXPECT_FALSE(isReplacedAfter([this] { this->notes.storeData(); }));
    EXPECT_TRUE(isReplacedAfter([this] { this->notes.add("b"); }));

    // Nor does it keep a file that others may read.
    QFile::setPermissions(this->path, QFile::permissions(this->path) | QFile::ReadOther);
    EXPECT_TRUE(isReplacedAfter([this] { this->notes.storeData(); }));
    EXPECT_EQ(QFile::permissions(this->path) & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_THAT(this->reloaded(), ElementsAre("a", "b"));
}

TYPED_TEST(LocalStore, ClearingRemovesWhatIsStored)
{
    this->notes.add("a");
    this->notes.clearData();
    EXPECT_FALSE(QFile::exists(this->path));
    // The plain file's engine empties the list in memory too, while the shared object's keeps the
    // record there. Just the plain file reports a second clearing, when nothing is left to remove.
    EXPECT_EQ(this->notes.data().size(), this->SHARED ? 1 : 0);

    if (!this->SHARED)
        this->log.expect("clearFile error");
    this->notes.clearData();
}

using FileStore = LocalStore<DataOverFile>;

TEST_F(FileStore, AProcessKilledInMidWriteLeavesTheOldOrTheNewList)
{
    for (int round = 0; round < 10; ++round) {
        {
            test::Peer writer({"churn", "Notes.dat", "--storage.dir=" + storageFolder().path()});
            ASSERT_EQ(writer.nextLine(), "stored");
            QThread::usleep(round * 300); // not a wait: it moves the moment of the kill through the write
        }
        // A half-written file would fail to load and leave an empty list, so 0 would show up here.
        EXPECT_THAT(reloaded().size(), testing::AnyOf(200, 300));
    }
}

TEST_F(FileStore, TakesOverTheFileOfEarlierMacVersions)
{
    notes.add("replaced");
    const QString old =
        homeFolder().filePath("Library/Preferences/" + Utils::applicationID() + "/Local Store/Notes.dat");
    test::writeFile(old, fileOf(QVariantMap{{"text", "old"}}));
    DataOverFile(notes).adoptOldMacFile();
    EXPECT_THAT(reloaded(), ElementsAre("old"));
    EXPECT_FALSE(QFile::exists(old));
}

TEST_F(FileStore, AStoreWithoutAnEngineIsAProgrammingFault)
{
    EXPECT_THAT([] { Notes<void>().storeData(); },
                testing::ThrowsMessage<std::logic_error>("No IPersistedDataEngine defined."));
}

class HttpStore : public test::Fixture
{
protected:
    HttpStore() { set("cloud.store", api.url().toString()); }

    void load()
    {
        notes.loaded.clear();
        notes.loadData();
        ASSERT_SOON(notes.loaded.size() == 1);
    }

    sim::FormApi api;
    QSignalSpy requests{&api.server, &sim::HttpServer::requested};
    Notes<DataOverHTTP> notes;
};

TEST_F(HttpStore, StoresJsonAndTheLastChangeWins)
{
    load();
    for (const char *text : {"ü+&", "b", "c"})
        notes.add(text);
    const QByteArray expected = R"([{"picture":"+/8=","text":"ü+&"},{"picture":"+/8=","text":"b"},)"
                                R"({"picture":"+/8=","text":"c"}])";
    ASSERT_SOON(api.values["Notes.dat"] == expected);
    // One load and two stores: "b" was added while the first store was under way, and the next one
    // carries it together with "c".
    EXPECT_EQ(requests.size(), 3);

    notes.data().clear();
    load();
    EXPECT_THAT(notes.texts(), ElementsAre("ü+&", "b", "c"));
}

TEST_F(HttpStore, AnyAnswerEndsLoadingButOnlyAGoodOneChangesTheList)
{
    // The order matters: the first body sets the list to "one", the next five must leave it so,
    // and "null", which empties it, comes last.
    const std::pair<QByteArray, QStringList> cases[] = {
        {R"({"text":"one"})", {"one"}},   {"", {"one"}},      {"[{", {"one"}}, {"<html>", {"one"}},
        {R"([{"text":"bad"}])", {"one"}}, {"{},{}", {"one"}}, {"null", {}},
    };
    for (const auto &[body, texts] : cases) {
        api.values["Notes.dat"] = body;
        load();
        EXPECT_EQ(notes.texts(), texts) << body.toStdString();
    }
    api.setFault(sim::Fault::Refusing);
    load();
}

TEST_F(HttpStore, AnEarlyStoreCannotOverwriteWhatIsStillToBeLoaded)
{
    api.values["Notes.dat"] = R"([{"text":"kept"}])";
    // Nothing has been loaded yet, so this store is held back. The load then replaces the list,
    // and "early" is gone from what is written.
    notes.add("early");
    load();
    ASSERT_SOON(api.values["Notes.dat"].contains("picture"));
    EXPECT_EQ(api.values["Notes.dat"], R"([{"picture":"+/8=","text":"kept"}])");
}

TEST_F(HttpStore, ASilentCloudEndsLoadingAfterTwoSecondsAndIsReadBeforeItIsWritten)
{
    api.values["Notes.dat"] = R"([{"text":"kept"}])";
    api.setFault(sim::Fault::Silent);
    notes.loadData();
    notes.add("waiting");
    // The fault may be lifted once the request has arrived and been left unanswered; earlier, the
    // load would simply succeed.
    ASSERT_SOON(requests.size() == 1);
    api.setFault(sim::Fault::None);
    clock.advance(1999ms);
    EXPECT_EQ(notes.loaded.size(), 0);
    EXPECT_EQ(requests.size(), 1);
    clock.advance(1ms);
    EXPECT_EQ(notes.loaded.size(), 1);

    // Within the minute the load is tried again, which gives the second signal, and then the held
    // store writes what it has brought.
    clock.advance(1min);
    ASSERT_SOON(api.values["Notes.dat"].contains("picture"));
    EXPECT_EQ(api.values["Notes.dat"], R"([{"picture":"+/8=","text":"kept"}])");
    EXPECT_EQ(notes.loaded.size(), 2);
}

TEST_F(HttpStore, AFailedStoreIsRepeated)
{
    load();
    api.setFault(sim::Fault::Silent);
    notes.add("kept");
    ASSERT_SOON(requests.size() == 2);
    api.setFault(sim::Fault::None);
    clock.advance(1min);
    ASSERT_SOON(api.values["Notes.dat"].contains("kept"));
}

} // namespace
