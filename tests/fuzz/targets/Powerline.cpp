/*
 * Feeds the three kinds of powerline adapter message to their parsers: the discovery hello, the
 * status document and the zHCI answer. What a parser accepts must keep to its limits on length and
 * number. Accepted devices and status documents are then put into a PLCData record, whose
 * properties are read as a screen would, so that faults in derived values show up too.
 */
#include "fuzz/Targets.h"
#include "plclib/Limits.h"
#include "plclib/faq/FAQ_Message.h"
#include "plclib/faq/StatusDocument.h"
#include "plclib/model/PLCData.h"
#include "plclib/zhci/zHCIAnswer.h"

#include <QMetaProperty>

using namespace plclib;

namespace fuzz {
namespace {

constexpr auto ADAPTER = "192.168.1.20";

bool isShort(const std::optional<QString> &text)
{
    // An absent text passes, since there is nothing to be too long.
    return !text || text->size() <= MAX_TEXT_LENGTH;
}

bool isMacAddress(const QString &text)
{
    // Six pairs of digits and five separators make 17 characters. Parsing and printing must give
    // the same text back, so other spellings of the same address fail.
    return text.size() == 17 && common::MACAddress(text).toString() == text;
}

/// Asks for what the screens would show.
void show(const PLCData &record)
{
    // Starting at the offset leaves out inherited properties such as QObject's objectName.
    const QMetaObject *type = record.metaObject();
    for (int i = type->propertyOffset(); i < type->propertyCount(); ++i)
        REQUIRE(type->property(i).read(&record).isValid());
}

} // namespace

bool adapterHello(const QByteArray &input, Sandbox &)
{
    const std::optional<FAQ_hello> hello = FAQ_Message(input).getTypedMsg();
    if (!hello)
        return false;
    REQUIRE(input.size() <= FAQ_Message::MAX_SIZE);

    QStringList fields{FAQ_hello::TYPE, hello->deviceType, hello->deviceIdentifier, hello->ipAddress, hello->netmask};
    if (!hello->statusURL.isEmpty())
        fields << hello->statusURL << hello->packetId;
    // The fields, joined by zero bytes, must be the start of the input, so none is made up or
    // shifted. The added zeros allow for input that stops early: five fields need four separators,
    // which are missing if only the first field was sent.
    REQUIRE((input + QByteArray(fields.size(), '\0')).startsWith(fields.join(QChar::Null).toLatin1()));

    // Only an address with a host and no user name is compared, and the page offered for the
    // adapter must then be on that same host.
    if (const QUrl status(hello->statusURL); !status.host().isEmpty() && status.userInfo().isEmpty()) {
        const PLCDataPtr record = PLCData::create();
        record->setSysinfoURL(hello->statusURL);
        REQUIRE(QUrl(record->webConfigurationURL()).host() == status.host());
    }
    return true;
}

bool adapterStatus(const QByteArray &input, Sandbox &)
{
    const std::optional<StatusDocument> document = StatusDocument::parse(input);
    if (!document)
        return false;
    REQUIRE(isShort(document->deviceType) && isShort(document->macAddress) && isShort(document->zHCIVersion));

    const PLCDataPtr record = PLCData::create();
    record->setIpAddress(ADAPTER);
    record->setSysinfoURL(QString("http://%1/status.xml").arg(ADAPTER));
    record->apply(*document);
    show(*record);

    // The browser is never sent to another host.
    const QUrl page(record->webConfigurationURL());
    REQUIRE(page.isEmpty() || (page.scheme() == "http" && page.authority() == ADAPTER));
    return record->isZHCICapable();
}

bool adapterAnswer(const QByteArray &input, Sandbox &)
{
    const zHCIAnswer answer(input);
    // A missing list is treated as an empty one, so the checks below need no special case.
    const auto devices = answer.devices().value_or(QList<zHCIDevice>());
    const auto rates = answer.dataRates().value_or(QList<zHCIDataRate>());
    REQUIRE(devices.size() <= MAX_ADAPTERS && rates.size() <= MAX_ADAPTERS);
    // Only what follows the last "errors." is measured: "x.errors.y" leaves "y", and a text
    // without it is measured whole.
    REQUIRE(isShort(answer.text()) && isShort(answer.refusal().section("errors.", -1)));

    for (const zHCIDevice &device : devices) {
        REQUIRE(isMacAddress(device.macAddress));
        REQUIRE(isShort(device.firmwareVersion) && isShort(device.MT));
        REQUIRE(isShort(device.userString) && isShort(device.deviceName));
        const PLCDataPtr record = PLCData::create();
        record->init(device);
        // The record must recognise the device it was filled from, and have a caption to show even
        // if the names are blank.
        REQUIRE(record->equals(device) && !record->caption().trimmed().isEmpty());
        show(*record);
    }
    for (const zHCIDataRate &rate : rates)
        REQUIRE(isMacAddress(rate.macAddress) && rate.rxRate >= 0 && rate.txRate >= 0);
    // Devices and rates alone do not count as understood; a sound seed has to carry a refusal.
    return !answer.refusal().isEmpty();
}

} // namespace fuzz
