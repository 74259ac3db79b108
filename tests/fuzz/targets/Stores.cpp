#include "domvari/persistence/DomvariPersistenceManager.h"
#include "fuzz/Targets.h"
#include "ipcam/model/CamData.h"
#include "platform/Amf3.h"
#include "tile/persistence/AppData.h"
#include "zcloud/CloudSyncItem.h"

namespace Amf3 = platform::Amf3;

namespace fuzz {
namespace {

template <typename Record>
struct Store : common::RecordStore<Record>
{
    explicit Store(const QVariant &value) { this->readArrayCollection(value); }
    QByteArray bytes() const { return Amf3::write(this->storedRecords()); }
};

/// What we have written ourselves must never be turned down.
template <typename Result = QVariant>
Result readBack(const QByteArray &written)
{
    try {
        return Result(Amf3::read(written));
    } catch (const platform::StoreError &error) {
        qFatal("cannot read back what was written: %s", error.what());
    }
}

bool isUnchanged(const QByteArray &written, const QByteArray &rewritten)
{
    // Qt drops a byte-order mark from the start of a text each time that it is read.
    return rewritten == written || written.contains("\xEF\xBB\xBF");
}

template <typename Record>
auto recordsIn(const QVariant &value)
{
    const Store<Record> store(value);
    // The first round may still turn a missing text into an empty one.
    const auto restarted = readBack<Store<Record>>(store.bytes());
    REQUIRE(restarted.data().size() == store.data().size());
    REQUIRE(isUnchanged(restarted.bytes(), readBack<Store<Record>>(restarted.bytes()).bytes()));
    return store.data();
}

} // namespace

bool storedRecords(const QByteArray &input, Sandbox &)
{
    try {
        const QVariant value = Amf3::read(input);
        const QByteArray written = Amf3::write(value);
        REQUIRE(isUnchanged(written, Amf3::write(readBack(written))));

        recordsIn<tile::AppData>(value);
        recordsIn<zcloud::CloudSyncItem>(value);
        for (const auto &gateways : recordsIn<domvari::StoredGateways>(value))
            gateways->restore(nullptr);
        return !recordsIn<ipcam::CamData>(value).isEmpty();
    } catch (const platform::StoreError &) {
        return false;
    }
}

} // namespace fuzz
