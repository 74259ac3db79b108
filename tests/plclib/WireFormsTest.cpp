/*
 * Fixes the exact bytes and texts that the powerline code exchanges with adapters, without a
 * network or a running manager. The first tests cover the search datagrams and the status document
 * that an answer points to, the later ones the parameters of queries and changes, the raw PUT and
 * the JSON that comes back. Much of the input is incomplete or malformed, to show what is dropped,
 * what becomes empty and what makes a whole message invalid.
 */
#include "plclib/Limits.h"
#include "plclib/faq/FAQ_Message.h"
#include "plclib/faq/StatusDocument.h"
#include "plclib/zhci/PutExchange.h"
#include "plclib/zhci/messages/Query.h"
#include "plclib/zhci/messages/Set.h"
#include "plclib/zhci/zHCIAnswer.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace plclib;

namespace {

constexpr auto MAC = "AA:BB:CC:DD:EE:FF";

/// "|" stands for the zero byte.
QByteArray datagram(QByteArray fields)
{
    return fields.replace('|', '\0');
}

std::optional<FAQ_hello> parse(const QByteArray &fields)
{
    const QByteArray bytes = datagram(fields);
    return FAQ_Message(bytes).getTypedMsg();
}

TEST(WireFormsTest, TheRequestNamesTheNetworkOnlyWhenBothHalvesAreKnown)
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((FAQ_whoisthere{"192.168.1.20", "255.255.255.0"}.command()),
              datagram("whoisthere|192.168.1.20|255.255.255.0|1|"));
    // Without a mask the address is left out as well, so just the two words remain.
    EXPECT_EQ((FAQ_whoisthere{"192.168.1.20", "", true}.command()), datagram("whoisthere|unicast|"));
}

TEST(WireFormsTest, AnAnswerKeepsItsFieldsInPlaceHoweverManyAreMissing)
{
    // The single byte E9 must be read as é, which is its Latin-1 meaning and would not be valid
    // UTF-8 here. The eighth part, "more", has no field and is ignored.
    const auto full = parse("hello|t\xE9|id|10.0.0.7|255.0.0.0|http://10.0.0.7/s|42|more|");
    ASSERT_TRUE(full);
    EXPECT_EQ((QStringList{full->deviceType, full->deviceIdentifier, full->ipAddress, full->netmask, full->statusURL,
                           full->packetId}),
              (QStringList{"té", "id", "10.0.0.7", "255.0.0.0", "http://10.0.0.7/s", "42"}));

    EXPECT_EQ(parse("hello||X").value().deviceIdentifier, "X");
    EXPECT_EQ(parse("hello").value().ipAddress, "");
    // Neither an upper-case scheme nor https is accepted as a status address, and the packet
    // number behind it is then dropped too, although 42 stands in its right place.
    for (const QByteArray url : {"HTTP://h/", "https://h/"}) {
        const FAQ_hello hello = parse("hello|||||" + url + "|42|").value();
        EXPECT_EQ(hello.statusURL + hello.packetId, "");
    }
    for (const QByteArray &other : QByteArrayList{"", "whoisthere|1|", "hello!|", "hello|" + QByteArray(2000, 'x')})
        EXPECT_FALSE(parse(other));
}

TEST(WireFormsTest, TheStatusDocumentCountsOnlyCompleteFacts)
{
    // Calling value() throws if the document cannot be parsed, so this helper is for well-formed
    // children.
    const auto read = [](const QByteArray &children) {
        return StatusDocument::parse("<a>" + children + "</a>").value();
    };
    EXPECT_EQ(read("<firmware><version>1.2</version><date> 2020-01-02\n</date></firmware>").firmwareVersion,
              "v1.2 (2020-01-02)");
    EXPECT_FALSE(read("<firmware><version>1.2</version></firmware>").firmwareVersion);
    // The port counts only beside a homeplug element, which may stand before or after it. With
    // that element present, a port that is not a number gives 0 and not a missing value.
    EXPECT_FALSE(read("<zHCI><Port>80</Port></zHCI>").zHCIPort);
    EXPECT_EQ(read("<zHCI><Port>8080</Port></zHCI><homeplug/>").zHCIPort, 8080);
    EXPECT_EQ(read("<homeplug/><zHCI><Port>many</Port></zHCI>").zHCIPort, 0);
    EXPECT_FALSE(read("<other><devicetype>x</devicetype></other>").deviceType);

    for (const char *xml : {"", "plain words", "<a><b></a>", "<a>", R"(<!DOCTYPE a [<!ENTITY e "x">]><a>&e;</a>)"})
        EXPECT_FALSE(StatusDocument::parse(xml)) << xml;
}

TEST(WireFormsTest, EveryMessageHasItsExactParameterText)
{
    const QByteArray device = ".Device%7BMacAddress%3DAA%3ABB%3ACC%3ADD%3AEE%3AFF%7D";
    const QByteArray get = "version=1&target=";
    const QByteArray local = "version=1&type=sync&target=HomePlug&key=Local" + device;
    const QByteArray remote = "version=1&type=sync&target=HomePlug&key=Remote" + device;
    // The user's values are percent-encoded as UTF-8: ü becomes %C3%BC, a space %20 and a plus
    // sign %2B, while brackets and ~*!' stay as they are. The fixed value of LeaveAVLN keeps its
    // plain spaces. Resetting one adapter and resetting the network share a key and differ in the
    // value alone.
    const std::pair<zHCIBaseMessage::Request, QByteArray> rows[] = {
        {Query::Local().request, get + "HomePlug&key=Local"},
        {Query::Remote().request, get + "HomePlug&key=Remote"},
        {Query::Local_Device(MAC).request, get + "HomePlug&key=Local" + device},
        {Query::Remote_Device(MAC).request, get + "HomePlug&key=Remote" + device},
        {Query::AP2_SSID().request, get + "Wireless&key=AP2.SSID"},
        {Query::AP2_WPAKey().request, get + "Wireless&key=AP2.WPAKey"},
        {Query::AP2_Active().request, get + "Wireless&key=AP2.Active"},
        {Set::Local_Device_Config_UserString(MAC, "Küche (1) & +~*!'").request,
         local + ".Config.UserString&value=K%C3%BCche%20(1)%20%26%20%2B~*!'"},
        {Set::Remote_Device_Config_UserString(MAC, "").request, remote + ".Config.UserString&value="},
        {Set::Local_Device_Commands_AVLNPassword(MAC, "a=b").request, local + ".Commands.AVLNPassword&value=a%3Db"},
        {Set::Local_Device_Commands_AddRemote(MAC, "AB C-D").request, local + ".Commands.AddRemote&value=AB%20C-D"},
        {Set::Local_Device_Commands_FactoryReset(MAC).request, local + ".Commands.FactoryReset&value=PLConly"},
        {Set::Remote_Device_Commands_FactoryReset(MAC).request, remote + ".Commands.FactoryReset&value=PLConly"},
        {Set::Local_Device_Commands_FactoryResetNetwork(MAC).request,
         local + ".Commands.FactoryReset&value=AVLNPLConly"},
        {Set::Remote_Device_Commands_LeaveAVLN(MAC).request, remote + ".Commands.LeaveAVLN&value=anything but empty"},
        {Set::AP2_Active(false).request, "version=1&type=sync&target=Wireless&key=AP2.Active&value=off"},
    };
    for (const auto &[request, text] : rows)
        EXPECT_EQ(request.data, text);
}

TEST(WireFormsTest, ThePutHasNoTargetNoCarriageReturnsAndNoLeadingZeros)
{
    // Two spaces follow PUT because the target between them is empty. The time 09:07:03 is written
    // 9:7:3, and the length of 3 counts the body a=b alone.
    EXPECT_EQ(PutExchange::request("a=b", QDateTime({2026, 3, 5}, {9, 7, 3})),
              "PUT  HTTP/1.0\nDate: Thu, 5 Mar 2026 9:7:3\nContent-Type: application/x-www-form-urlencoded\n"
              "Content-Length: 3\n\na=b");
}

TEST(WireFormsTest, ListsArriveAsOneEntryOrManyAndLoseWhatCannotBeAddressed)
{
    // Both lists hold a single object in place of an array. The local entry is dropped for its
    // address, and the remote one has its address rewritten with capitals and colons. An empty
    // UserString stays an empty text, while a name that was not sent stays without a value.
    const auto both = zHCIAnswer(R"({"result": {"Local": {"Device": {"MacAddress": "00:00:00:00:00:01"}},
        "Remote": {"Device": {"MacAddress": "aa-bb-cc-dd-ee-ff", "MT": 7101, "Config": {"UserString": ""}}}}})")
                          .devices()
                          .value();
    ASSERT_EQ(both.size(), 1);
    EXPECT_FALSE(both[0].isLocal);
    EXPECT_EQ(both[0].macAddress, MAC);
    EXPECT_EQ(both[0].MT, "7101");
    EXPECT_EQ(both[0].userString, "");
    EXPECT_FALSE(both[0].deviceName);

    const auto rates = zHCIAnswer(R"({"result": {"Device": {"DataRates": [7, null, {"TxRate": 1}, {"MacAddress": "x"},
        {"MacAddress": "AA:BB:CC:DD:EE:FF", "TxRate": "41.9", "RxRate": -3},
        {"MacAddress": "AA:BB:CC:DD:EE:00", "TxRate": 1e99, "RxRate": 12}]}}})")
                           .dataRates()
                           .value();
    ASSERT_EQ(rates.size(), 2);
    // Four of the six entries lack a usable address or are no objects at all. In the other two,
    // the text "41.9" is cut to 41, and both -3 and 1e99 become 0.
    EXPECT_EQ((QList{rates[0].txRate, rates[0].rxRate, rates[1].txRate, rates[1].rxRate}), (QList<int>{41, 0, 0, 12}));

    // An empty device list also gives no value, so a caller cannot take it for a valid answer with
    // no adapters.
    for (const char *json :
         {"[]", "{}", R"({"result": null})", R"({"result": {"Remote": 5, "Local": {"Device": []}}})"}) {
        const zHCIAnswer answer(json);
        EXPECT_FALSE(answer.devices() || answer.dataRates() || answer.text() || answer.isOk()) << json;
    }
}

TEST(WireFormsTest, ARefusalBecomesATextKeyWithoutTheAddress)
{
    // For an object, the part in braces is cut from the key and "errors." is put in front. In
    // a}b{c the closing brace comes first, so nothing is cut. A plain text passes unchanged, and
    // null gives an empty one.
    const std::pair<const char *, const char *> rows[] = {
        {R"({"Remote.Device{MacAddress=AA:BB:CC:DD:EE:FF}.Commands.LeaveAVLN": 1})",
         "errors.Remote.Device.Commands.LeaveAVLN"},
        {R"({"AP2.Active": 1})", "errors.AP2.Active"},
        {R"({"a}b{c": 1})", "errors.a}b{c"},
        {R"("busy")", "busy"},
        {"null", ""},
    };
    for (const auto &[result, text] : rows)
        EXPECT_EQ(zHCIAnswer(QByteArray(R"({"result": )") + result + '}').refusal(), text);
}

} // namespace
