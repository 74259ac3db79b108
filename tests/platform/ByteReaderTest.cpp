/*
 * Reads back what the matching writer produced, then checks that a failed read spoils the reader
 * for good.
 */
#include "platform/ByteReader.h"

#include "platform/ByteWriter.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using platform::ByteReader;

namespace {

TEST(ByteReaderTest, ReadsWhatTheWriterWrote)
{
    const QByteArray data =
        platform::ByteWriter().u16(0x0102).littleEndian<quint32>(3).bytes("ab").zeros(1).u8(9).data();
    // u16 is big-endian, and the single zero ends the text "ab"; zeroTerminated consumes it, so
    // rest holds only the 9.
    EXPECT_EQ(data.toHex(), "01020300000061620009");

    ByteReader reader(data);
    EXPECT_EQ(reader.u16(), 0x0102);
    EXPECT_EQ(reader.littleEndian<quint32>(), 3u);
    EXPECT_EQ(reader.zeroTerminated().toByteArray(), "ab");
    EXPECT_EQ(reader.rest().toByteArray(), "\x09");
    EXPECT_TRUE(reader.ok());
}

TEST(ByteReaderTest, AReadOutOfBoundsFailsForGood)
{
    // Each of these oversteps the three bytes of "abc", which also contain no terminating zero.
    const std::function<void(ByteReader &)> reads[] = {
        [](ByteReader &r) { r.u32(); },    [](ByteReader &r) { r.bytes(-1); },        [](ByteReader &r) { r.seek(4); },
        [](ByteReader &r) { r.seek(-1); }, [](ByteReader &r) { r.zeroTerminated(); },
    };
    for (const auto &read : reads) {
        ByteReader reader("abc");
        read(reader);
        // Going back to a valid position must not clear the failure: u8 yields 0, not 'a'.
        reader.seek(0);
        EXPECT_EQ(reader.u8(), 0);
        EXPECT_FALSE(reader.ok());
    }
}

} // namespace
