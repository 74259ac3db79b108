/*
 * Pins the AMF3 codec to hand-written hex: values checked in both directions, encodings the reader
 * must accept though the writer does not choose them, and input that has to be refused. The
 * nesting limit is tested on both sides, since whatever write produces must be readable again.
 * Refusals are expected as StoreError.
 */
#include "platform/Amf3.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

QVariant typed(const QString &type, const QVariantMap &members)
{
    return QVariant::fromValue(Amf3::TypedObject{type, members});
}

QVariant readHex(const QByteArray &hex)
{
    // fromHex skips characters that are not hex digits, so the blanks in the tables only group the
    // bytes.
    return Amf3::read(QByteArray::fromHex(hex));
}

TEST(Amf3, ValuesHaveTheirStandardBytes)
{
    // Integers carry 7 bits a byte, so 128 is 81 00; outside 29 signed bits they become doubles,
    // as 0x10000000 does. Lengths are shifted left with a low 1 bit, references with a low 0 bit:
    // the second "b" is 06 02, string 1, because the empty string takes no place in the table.
    const std::pair<QVariant, QByteArray> cases[] = {
        {QVariant(), "00"},
        {QVariant::fromValue(nullptr), "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 8100"},
        {0x4000, "04 818000"},
        {0x1FFFFF, "04 ffff7f"},
        {0x200000, "04 80c08000"},
        {0xFFFFFFF, "04 bfffffff"},
        {-1, "04 ffffffff"},
        {-0x10000000, "04 c0808000"},
        {0x10000000, "05 41b0000000000000"},
        {1.5, "05 3ff8000000000000"},
        {"", "06 01"},
        {"ü", "06 05c3bc"},
        {QDateTime::fromMSecsSinceEpoch(1024, Qt::UTC), "08 01 4090000000000000"},
        {QByteArray("\0\1", 2), "0c 05 0001"},
        {QVariantList{"a", "", "b", "b"}, "09 09 01 060361 0601 060362 0602"},
        {QVariantList{QVariantMap{{"a", 1}}, typed("T", {{"a", "T"}}), QVariantMap{{"a", 2}}},
         "09 07 01 0a13 01 0361 0401 0a13 0354 00 0602 0a01 0402"},
    };
    for (const auto &[value, hex] : cases) {
        EXPECT_EQ(Amf3::write(value), QByteArray::fromHex(hex));
        EXPECT_EQ(readHex(hex), value) << hex.toStdString();
    }
}

TEST(Amf3, NoneIsWrittenAsNull)
{
    // Null values become the marker 01, whereas the empty but non-null string in the table above
    // keeps its own form, 06 01.
    EXPECT_EQ(Amf3::write(QVariantList{QString(), QByteArray(), QDateTime()}).toHex(), "090701010101");
}

TEST(Amf3, TheListIsAnExternalizableObjectAroundAnArray)
{
    const QByteArray bytes = Amf3::write(QVariant::fromValue(Amf3::ExternalList{{1, 2}}));
    EXPECT_TRUE(bytes.startsWith("\x0A\x07"));
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("090501 0401 0402")));
    // The wrapper does not survive the round trip: a plain list comes back.
    EXPECT_EQ(Amf3::read(bytes), QVariant(QVariantList{1, 2}));
}

TEST(Amf3, ReadsWhatOtherWritersMayChoose)
{
    const QVariantMap object{{"a", 1}};
    // A dynamic object, a reference to it, and a reference to its traits.
    EXPECT_EQ(readHex("09 07 01 0a0b01 0361 0401 01 0a02 0a01 00 0401 01"), QVariant(QVariantList(3, object)));
    // A named key turns the whole array into a map, and the entries without a key are filed under
    // their index, here 2 under "0".
    EXPECT_EQ(readHex("09 03 0361 0401 01 0402"), QVariant(QVariantMap{{"a", 1}, {"0", 2}}));
    EXPECT_EQ(readHex("09 05 01 0b 09 3c612f3e 0b 02"), QVariant(QVariantList{"<a/>", "<a/>"}));
    EXPECT_EQ(readHex("08 01 7ff8000000000000"), QVariant(QDateTime()));
}

TEST(Amf3, RefusesHostileBytes)
{
    // Arrays that each hold their predecessor, by reference.
    const auto chain = [](int links, int references) {
        QByteArray hex = "09" + QByteArray(1, char(2 * links + 3)).toHex() + "01 090101";
        for (int link = 1; link <= links; ++link) {
            hex += "09" + QByteArray(1, char(2 * references + 1)).toHex() + "01";
            hex += ("09" + QByteArray(1, char(2 * link)).toHex()).repeated(references);
        }
        return hex;
    };
    // Sharing as such is legal; only the unfolded size is limited.
    EXPECT_NO_THROW(readHex(chain(5, 2)));

    const std::pair<QByteArray, const char *> cases[] = {
        {"", "end too early"},
        {"0c 7f 00", "end too early"},
        {"09 ffffffff 01 01", "end too early"},
        {"01 01", "bytes follow"},
        {"7f", "unknown type"},
        {"06 00", "leads nowhere"},
        {"0a 01", "leads nowhere"},
        {"09 03 01 0a02", "leads nowhere"},
        {"09 03 01 0900", "contains itself"},
        {"0a07 0354 0401", "no list"},
        {QByteArray("090301").repeated(100'000), "nested too deeply"},
        {chain(40, 2), "too large"},
    };
    for (const auto &row : cases) {
        // The message is matched too, so that input refused for the wrong reason does not pass.
        EXPECT_THAT([&] { readHex(row.first); }, testing::ThrowsMessage<StoreError>(testing::ContainsRegex(row.second)))
            << row.first.left(40).toStdString();
    }
}

TEST(Amf3, WritesNothingThatCouldNotBeReadBack)
{
    // The empty list is level 1 and the loop adds MAX_DEPTH - 1 more, which lands exactly on the
    // limit.
    QVariant nested = QVariantList();
    for (int depth = 1; depth < Amf3::MAX_DEPTH; ++depth)
        nested = QVariantList{nested};
    EXPECT_EQ(Amf3::read(Amf3::write(nested)), nested);
    EXPECT_THROW(Amf3::write(QVariantList{nested}), StoreError);
    EXPECT_THROW(Amf3::write(QSize(1, 1)), StoreError);

    // One level too deep only through a reference: the array 1 is as deep as may be, and then comes again further in.
    const QByteArray deepest = QByteArray("090301").repeated(Amf3::MAX_DEPTH - 1) + "01";
    EXPECT_NO_THROW(readHex("090501" + deepest + "0902"));
    EXPECT_THROW(readHex("090501" + deepest + "090301 0902"), StoreError);
}

} // namespace
