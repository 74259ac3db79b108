#include "Datagrams.h"

#include "ipcam/messages/P2PIPCamMsg.h"
#include "ipcam/stream/JpgBuilder.h"
#include "sim/cameras/Firmware.h"
#include "support/Fixture.h"

using namespace ipcam;
using test::datagram;

namespace {

const QString ID = "AAAABBBBCCCCDDDD";

QByteArray jpeg(qsizetype size)
{
    QByteArray bytes(size - 4, Qt::Uninitialized);
    std::ranges::generate(bytes, QRandomGenerator(quint32(size)));
    return "\xFF\xD8" + bytes + "\xFF\xD9";
}

QList<QByteArray> frame(const QByteArray &picture, quint32 id)
{
    return sim::firmware::frameOf(picture, id, ID);
}

QByteArray part(const QByteArray &picture, const QByteArray &lengthHeader = "Content-Length: ")
{
    return "--frame\r\n" + lengthHeader + QByteArray::number(picture.size()) + "\r\nX: y\r\n\r\n" + picture + "\r\n";
}

struct JpgBuilderTest : testing::Test
{
    JpgBuilderTest()
    {
        QObject::connect(&builder, &JpgBuilder::imageReceived, [this](const IPCamImageReceivedEvent &event) {
            pictures.append(event.data);
            sender = event.deviceId;
        });
    }

    void feed(const QList<QByteArray> &datagrams)
    {
        const auto process = [this](const auto &message) {
            if constexpr (requires { builder.processPacket(message); })
                builder.processPacket(message);
        };
        for (const QByteArray &bytes : datagrams)
            std::visit(process, getTypedMsg(bytes).value());
    }

    JpgBuilder builder{{'\x3C', '\x96', '\xA5', '\x5A'}};
    QList<QByteArray> pictures;
    QString sender;
};

TEST_F(JpgBuilderTest, AFrameCompletesWithItsLastMissingDatagramInEveryOrderAndDespiteDuplicates)
{
    const QByteArray picture = jpeg(3001);
    QList<QByteArray> datagrams = frame(picture, 1);
    std::ranges::sort(datagrams);
    do {
        pictures.clear();
        feed(datagrams.first(4) + datagrams.first(4));
        ASSERT_TRUE(pictures.isEmpty());
        feed({datagrams.last()});
        ASSERT_EQ(pictures, QList{picture});
    } while (std::ranges::next_permutation(datagrams).found);
    EXPECT_EQ(sender, ID);
    EXPECT_EQ(builder.brokenFrames(), 0U);
}

TEST_F(JpgBuilderTest, AThirdFramePushesOutTheOldest)
{
    const QList<QByteArray> frames[] = {frame(jpeg(2000), 1), frame(jpeg(2001), 2), frame(jpeg(2002), 3)};
    for (const auto &datagrams : frames)
        feed(datagrams.mid(1));
    EXPECT_EQ(builder.brokenFrames(), 1U);
    feed({frames[1][0], frames[0][0], frames[2][0]});
    EXPECT_EQ(pictures, (QList{jpeg(2001), jpeg(2002)}));
}

TEST_F(JpgBuilderTest, TheCamerasQuestionGivesAnOpenFrameUp)
{
    const QList<QByteArray> datagrams = frame(jpeg(2000), 9);
    const P2PIPCam_ACK question{{P2PIPCamStructuredMsg(datagram(44, {}, {.ackno = 9}))}};
    EXPECT_FALSE(builder.processPacket(question));
    feed(datagrams.mid(1));
    EXPECT_EQ(builder.processPacket(question).value().ackno(), 9U);
    feed({datagrams[0]});
    EXPECT_TRUE(pictures.isEmpty());
    EXPECT_EQ(builder.brokenFrames(), 0U);
}

TEST_F(JpgBuilderTest, RaisesOnlyWholeJpegsOfASizeThatACameraCanHold)
{
    feed(frame(jpeg(104448), 1));
    feed(frame(jpeg(2000) + "no end marker", 2));
    // As many bytes as announced, but some overlap where others are missing.
    QList<QByteArray> gapped = frame(jpeg(3600), 3);
    gapped[3] = datagram(34, QByteArray(900, 'x'), {.ackno = 3, .seqno = 1100});
    feed(gapped);
    EXPECT_TRUE(pictures.isEmpty());

    feed(frame(jpeg(104447), 4));
    EXPECT_EQ(pictures, QList{jpeg(104447)});
}

TEST_F(JpgBuilderTest, ChunksThatDoNotFitAddNothing)
{
    const QByteArray bytes(901, 'x');
    const QList<QByteArray> datagrams = frame(jpeg(2000), 1);
    feed({datagram(32, test::frameHeader(4294967295, "id"), {.ackno = 1, .seqno = 0xFFFFFFFF})});
    feed(datagrams.mid(1));
    feed({datagram(34, bytes, {.ackno = 1, .seqno = 500}),
          datagram(34, bytes, {.ackno = 1, .seqno = 5000, .payload = 0}),
          datagram(34, "short", {.ackno = 1, .seqno = 500, .payload = 900}),
          datagram(35, bytes.left(900), {.ackno = 1, .seqno = 104449}),
          datagram(35, bytes.left(900), {.ackno = 1, .seqno = 0xFFFFFF00})});
    feed({datagrams[0]});
    EXPECT_EQ(pictures, QList{jpeg(2000)});
}

TEST_F(JpgBuilderTest, TheStreamGivesTheSamePicturesWhereverItIsCut)
{
    const QByteArray stream =
        part(jpeg(960)) + part(jpeg(1200), "Content-Length:") + part(QByteArray(50, 'x'), "Size: ") + part(jpeg(30));
    for (qsizetype cut = 0; cut < stream.size(); ++cut) {
        pictures.clear();
        builder.processStream(stream.first(cut));
        builder.processStream(stream.sliced(cut));
        builder.flushStream();
        ASSERT_EQ(pictures, (QList{jpeg(960), jpeg(1200), jpeg(30)})) << cut;
    }
    EXPECT_EQ(sender, "STREAM");
}

TEST_F(JpgBuilderTest, TheStreamGetsOverAPartThatIsCutOffOrTooLarge)
{
    builder.processStream(part(jpeg(5000)).left(2000));
    builder.resetStream();
    builder.processStream("Content-Length: 999999999\r\n\r\n" + QByteArray(10000, 'x'));
    builder.processStream("\r\n" + part(jpeg(1500)));
    EXPECT_EQ(pictures, QList{jpeg(1500)});
}

} // namespace
