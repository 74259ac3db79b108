/*
 * Fills adapter records from device listings and status documents and checks what they derive from
 * them: names and captions, pictures, guest access and the address of the web interface. A record
 * takes its data in steps, init() for a listing and apply() for a status document, and a later
 * step must not wipe out what it does not mention.
 */
#include "plclib/model/PLCData.h"

#include "plclib/faq/StatusDocument.h"
#include "plclib/zhci/zHCIAnswer.h"
#include "support/Fixture.h"

#include <QSignalSpy>

using namespace plclib;

namespace {

constexpr auto OURS = "02:5A:10:00:00:01";
// Counts as another maker's address, which changes the fallback picture and rules out guest
// access.
constexpr auto ALIEN = "06:00:00:00:00:01";

using PLCDataTest = test::Fixture;

PLCDataPtr recordOf(const zHCIDevice &device)
{
    PLCDataPtr record = PLCData::create();
    record->init(device);
    return record;
}

TEST_F(PLCDataTest, OnlyAnEmptyNameIsReplacedAndTheDefaultStaysWithTheAddress)
{
    // Default names are numbered in the order in which addresses first need one. The third record
    // is new but has the first one's address, so it is Qoru-1 again.
    EXPECT_EQ(recordOf({.macAddress = ALIEN, .userString = ""})->name(), "Qoru-1");
    EXPECT_EQ(recordOf({.macAddress = OURS, .userString = ""})->name(), "Qoru-2");
    EXPECT_EQ(recordOf({.macAddress = ALIEN, .userString = ""})->name(), "Qoru-1");

    // A blank is a name and is kept, but the caption passes over it to the device name. If that is
    // blank too, the address is shown.
    EXPECT_EQ(recordOf({.macAddress = OURS, .userString = " ", .deviceName = "Qoru 650"})->caption(), "Qoru 650");
    const PLCDataPtr nameless = recordOf({.macAddress = OURS, .deviceName = "  "});
    EXPECT_EQ(nameless->name(), "");
    EXPECT_EQ(nameless->caption(), OURS);
}

TEST_F(PLCDataTest, ThePictureComesFromTheTableOrElseFromTheMaker)
{
    // The number matches with or without a capital MT in front. "mt7101" does not, so it gets the
    // default picture, while a listed model has its picture whoever made it.
    const std::tuple<const char *, const char *, const char *> rows[] = {
        {OURS, "7101", "adapter_mini.svg"},    {OURS, "MT7409", "adapter_wifi.svg"},
        {ALIEN, "7301", "adapter_socket.svg"}, {OURS, "mt7101", "zumrak_default.png"},
        {ALIEN, "1234", "Alien.png"},          {ALIEN, "", "Alien.png"},
    };
    for (const auto &[mac, model, picture] : rows)
        EXPECT_EQ(recordOf({.macAddress = mac, .MT = model})->deviceInfo()->image(), picture) << model;
}

TEST_F(PLCDataTest, ARefreshKeepsWhatItLeavesOutAndTellsOnlyOfRealChanges)
{
    const PLCDataPtr record = recordOf({true, OURS, "1.0", "7101", "Attic", "Qoru mini"});
    const QSignalSpy changes(record.get(), &PLCData::propertyChange);
    // Version, model and names are left out here, which must neither clear them nor signal a
    // change.
    record->init({.isLocal = true, .macAddress = OURS});
    EXPECT_EQ(changes.size(), 0);
    record->init({.isLocal = true, .macAddress = OURS, .firmwareVersion = "v1.1 (2012-08-27)"});
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(record->isBuggedFirmware());
}

TEST_F(PLCDataTest, GuestAccessNeedsOurMakeAListedModelAndZhciOfItsOwn)
{
    // Starts from a fresh record each time, so no row inherits the port of an earlier one.
    const auto isCapable = [](const char *mac, const char *model, std::optional<quint16> port) {
        const PLCDataPtr record = recordOf({.macAddress = mac, .MT = model});
        record->apply({.zHCIPort = port});
        return record->isGuestAccountCapable();
    };
    EXPECT_TRUE(isCapable(OURS, "MT7401", 80));
    // Each of these three rows breaks one condition: the maker, the model list, or the port.
    EXPECT_FALSE(isCapable(ALIEN, "MT7401", 80));
    EXPECT_FALSE(isCapable(OURS, "MT7101", 80));
    EXPECT_FALSE(isCapable(OURS, "MT7401", std::nullopt));
    set("powerline.guestModels", "7101, 7102");
    // MT7101 was refused above; the setting lists it without its prefix and that is enough.
    EXPECT_TRUE(isCapable(OURS, "MT7101", 80));
}

TEST_F(PLCDataTest, TheWebInterfaceIsAlwaysOnTheAdapterItself)
{
    const std::pair<const char *, const char *> rows[] = {
        {"", "http://10.0.0.7:81/"},
        {"<web-interface/>", ""},
        {"<web-interface>/cgi/home?x=1</web-interface>", "http://10.0.0.7/cgi/home?x=1"},
        {"<web-interface>@elsewhere.example</web-interface>", "http://10.0.0.7/@elsewhere.example"},
        {"<web-interface>.elsewhere.example/</web-interface>", "http://10.0.0.7/.elsewhere.example/"},
    };
    for (const auto &[element, url] : rows) {
        const PLCDataPtr record = PLCData::create();
        record->setIpAddress("10.0.0.7");
        record->setSysinfoURL("http://10.0.0.7:81/info/status.xml");
        record->apply(StatusDocument::parse(QByteArray("<a>") + element + "</a>").value());
        EXPECT_EQ(record->webConfigurationURL(), url);
    }
}

} // namespace
