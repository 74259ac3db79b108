#include "Datagrams.h"

#include "ipcam/messages/CamRequests.h"
#include "ipcam/messages/P2PIPCamMsg.h"
#include "ipcam/model/DevParameters.h"
#include "support/Fixture.h"

using namespace ipcam;
using test::datagram;
using test::field;

namespace {

using MessagesTest = test::Fixture;

const QString ID = "AAAABBBBCCCCDDDD";

QString read(const QByteArray &bytes)
{
    const auto message = getTypedMsg(bytes);
    return message ? toString(*message) : "dropped";
}

template <typename Message>
Message readAs(const QByteArray &bytes)
{
    return std::get<Message>(getTypedMsg(bytes).value());
}

QByteArray lanAnswer(char firmware)
{
    QByteArray answer = QByteArray::fromHex("75007600 0001 0000 025a10ca0001 0050 c0a80005").leftJustified(263, '\0');
    answer[4] = firmware;
    return answer.replace(45, 2, "\x30\x39");
}

TEST_F(MessagesTest, WritesEachRequestByteForByte)
{
    const auto hex = [](const char *digits) { return QByteArray::fromHex(digits); };
    const QByteArray idFields = field("AAAABBBB", 16) + "CCCC" + field("CCCCDDDD", 20);
    const std::pair<P2PIPCamStructuredMsg, QByteArray> cases[] = {
        {P2PIPCam_SERVERWHO1(ID), hex("a062 0028 00000000 00000000") + field("AAAABBBB", 20) + field("CCCCDDDD", 20)},
        {P2PIPCam_HPREQ(ID), hex("a002 0028 00000000 00000000") + idFields},
        {P2PIPCam_RLREQ(ID), hex("a064 0028 00000000 00000000") + idFields},
        {P2PIPCam_HPPKT::query(ID),
         hex("a004 002c 00000000 00000000") + "GET /cmmd=52&username=AAAABBBB& HTTP/1.1\r\n\r\n"},
        {P2PIPCam_RLACK::confirmation(), hex("a065 0000 00000000 00000000")},
        {P2PIPCam_RLEND(), hex("a067 0000 00000000 00000000")},
        {P2PIPCam_GET_IMAGE(), hex("a02a 000e 00000000 00000000") + "GET /image.jpg"},
        {P2PIPCam_WEBDAT::acknowledgement(0x80000384), hex("a02a 0000 00000000 80000384")},
        {P2PIPCam_AESREQ("0123456789abcdef"), hex("a027 0010 00000000 00000000") + "0123456789abcdef"},
    };
    for (const auto &[message, bytes] : cases)
        EXPECT_EQ(message.command(), bytes);
    EXPECT_EQ(P2PIPCam_HPREQ(ID).toString(), "P2PIPCamStructuredMsg msg_type= 02 payload= 40 seqno= 0 ackno= 0");
}

TEST_F(MessagesTest, AParameterWriteCarriesTheBlockButDoesNotLogIt)
{
    const P2PIPCam_SET_DEV_PARAM write(DevParameters(QByteArray::fromHex("001aff").leftJustified(511, '\x77')));
    EXPECT_EQ(write.command(), datagram(42, "GET /cmmd=34001AFF" + QByteArray(1016, '7') + "00 HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(write.toString(), "msg_type=42 cmmd=GET /cmmd=34");
}

TEST_F(MessagesTest, ReadsOrDropsEachKindOfDatagram)
{
    const QByteArray address = field("AAAABBBB", 20) + QByteArray::fromHex("0500a8c0 3930");
    const QString longName(40, u'x');
    const QByteArray header = test::frameHeader(30000, ID.toLatin1());
    const std::pair<QByteArray, QString> cases[] = {
        {datagram(44, {}, {.ackno = 7}), "ACK #7"},
        {datagram(44).left(11), "dropped"},
        {datagram(40).replace(0, 1, QByteArray(1, '\0')), "P2PIPCam_AESOK"},
        {datagram(40).replace(0, 1, "\xA1"), "dropped"},
        {datagram(3), "dropped"},
        {datagram(39), "dropped"},
        {datagram(105), "dropped"},
        {datagram(38, "\x01\xAB\x02", {.payload = 1}), "P2PIPCam_AESSTR : 01ab02"},
        {field("uicam query", 12), "uicam query"},
        {field("uiAam query", 12), "dropped"},

        {datagram(6, address), "P2PIPCam_HPSUC username=AAAABBBB ip=192.168.0.5 port=12345"},
        {datagram(102, address), "P2PIPCam_RLSTR username=AAAABBBB ip=192.168.0.5 port=12345"},
        {datagram(6, address.left(25)), "dropped"},
        {datagram(6), "dropped"},
        {datagram(102), "dropped"},
        {datagram(102, field("AAAABBBB", 26)), "dropped"},
        {test::masterAnswer("u", {"a", "b", longName, "d"}),
         "MSGTYPE_SERVERANS1 username=u localP2P1=a localRelay1=b localP2P2=" + longName + " localRelay2=d"},
        {test::masterAnswer("u", {"a", "b", "c"}), "dropped"},
        {datagram(4, "x username=AAAABBBB&y=1"), "P2PIPCam_HPPKT : AAAABBBB"},
        {datagram(4, "username=AAAABBBBrest", {.payload = 17}), "P2PIPCam_HPPKT : AAAABBBB"},
        {datagram(4, "username=A", {.payload = 11}), "dropped"},

        {datagram(32, header), "MSG_IMGINF  contentLenght=30000 pksize=900 pktotal=34 cam_username=" + ID},
        {datagram(32, QByteArray(header).replace("30000", "99999999999").replace("=900", "=")),
         "MSG_IMGINF  contentLenght=0 pksize=0 pktotal=0 cam_username=" + ID},
        {datagram(32, header.mid(6)), "dropped"},
        {datagram(32, QByteArray(header).replace("userpwd", "other")), "dropped"},
        {datagram(34, "x", {.seqno = 900}), "MSG_IMGMID 900"},
    };
    for (const auto &[bytes, expected] : cases)
        EXPECT_EQ(read(bytes), expected) << bytes.toHex().toStdString();

    log.expect("Unsupported plain text message");
    EXPECT_EQ(read("uicam says hello"), "dropped");
}

TEST_F(MessagesTest, AParameterAnswerCountsOnlyWhenAllOfItIsHexadecimal)
{
    const QByteArray digits = QByteArray("aB").repeated(511);
    const QByteArray body = QByteArray(71, '.') + digits + "??";
    EXPECT_EQ(readAs<P2PIPCam_PARAM>(datagram(47, body + "more")).devParameters->toHexString(), digits.toLower());
    EXPECT_FALSE(readAs<P2PIPCam_PARAM>(datagram(47)).devParameters);
    EXPECT_EQ(read(datagram(47, body.chopped(1))), "dropped");
    EXPECT_EQ(read(datagram(47, QByteArray(body).replace(700, 1, "g"))), "dropped");
}

TEST_F(MessagesTest, ReadsBothLayoutsOfTheLanAnswer)
{
    const QByteArray newer = lanAnswer(0x3B).replace(197, 3, "two").replace(238, 19, "AAAABBBB...CCCCDDDD");
    EXPECT_EQ(read(newer), "CONFIGMSG deviceID=" + ID + " ip_cam=192.168.0.5 http_port=80 udp_port=12345");
    EXPECT_EQ(readAs<P2PIPCam_CONFIGMSG_RSP>(newer).p2p_server2, "two");

    const auto older = [](const char *query) {
        return readAs<P2PIPCam_CONFIGMSG_RSP>(
            lanAnswer(0x3A).replace(68, 147, field(query, 147)).replace(247, 3, "ntp"));
    };
    const P2PIPCam_CONFIGMSG_RSP answer = older("GET /?username=AAAABBBBCCCCDDDD&userpwd=a%26b&dtype=-2&tcpport=81&");
    EXPECT_EQ(std::tie(answer.device_id, answer.device_password, answer.device_dtype, answer.device_tcp_port),
              std::tuple(ID, "a&b", -2, 81U));
    EXPECT_EQ(answer.src_mac, "02:5a:10:ca:00:01");
    EXPECT_EQ(older("username=A").device_id, "");
    EXPECT_EQ(older("username=A").time_server, "ntp");

    log.expect("Unsupported P2PIPCam_CONFIGMSG_RSP. firm_ver=3a");
    EXPECT_EQ(older("?username=A&nonsense").time_server, "");
    log.expect("Unsupported P2PIPCam_CONFIGMSG_RSP. firm_ver=3b");
    EXPECT_EQ(read(newer.left(250)), "CONFIGMSG deviceID= ip_cam=192.168.0.5 http_port=80 udp_port=12345");
}

} // namespace
