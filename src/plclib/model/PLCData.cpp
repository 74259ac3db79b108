/*
 * Fills the record of one adapter from three sources: zHCI answers, the status document and the
 * finder's record. Each source has its own rule for values it lacks, which either stay or are
 * cleared. Setters pass through change(), which is given the signal that QML bindings listen to.
 * Names, captions and pictures have fallbacks, so that an adapter with sparse data can still be
 * shown.
 */
#include "plclib/model/PLCData.h"

#include "platform/Settings.h"
#include "plclib/Limits.h"
#include "plclib/faq/StatusDocument.h"
#include "plclib/persistence/PLCExternalMetaData.h"
#include "plclib/zhci/zHCIAnswer.h"

namespace plclib {
namespace {

/// A default name stays with its MAC address for the life of the process.
class DefaultNames : public platform::Singleton<DefaultNames>
{
public:
    QString nameFor(const QString &macAddress)
    {
        // Names are not removed, so the size gives the next free number: the first address becomes
        // "Qoru-1", the second "Qoru-2".
        if (!_names.contains(macAddress) && _names.size() < MAX_NAMES)
            _names.insert(macAddress, QString("Qoru-%1").arg(_names.size() + 1));
        return _names.value(macAddress, macAddress);
    }

private:
    /// Only invented adapters can use these up; further ones are called by their address.
    static constexpr qsizetype MAX_NAMES = 4 * MAX_ADAPTERS;

    QHash<QString, QString> _names;
};

} // namespace

PLCDataPtr PLCData::create()
{
    return {new PLCData, [](PLCData *record) { record->deleteLater(); }};
}

void PLCData::init(const zHCIDevice &device)
{
    change(_isLocal, device.isLocal);
    // The address must be set before the model number, because setMT() asks alien() when it
    // chooses a fallback image.
    setMacAddress(device.macAddress);
    change(_firmwareVersion, device.firmwareVersion.value_or(_firmwareVersion));
    setMT(device.MT.value_or(_MT));
    if (device.userString)
        setName(*device.userString);
    change(_type, device.deviceName.value_or(_type));
}

void PLCData::apply(const StatusDocument &document)
{
    change(_type, document.deviceType.value_or(_type));
    change(_firmwareVersion, document.firmwareVersion.value_or(_firmwareVersion));
    if (document.macAddress)
        setMacAddress(*document.macAddress);
    change(_zHCIVersion, document.zHCIVersion.value_or(_zHCIVersion));
    // Unlike the values above, a missing port is taken over as missing, after which the adapter no
    // longer counts as zHCI capable.
    change(_zHCIPort, document.zHCIPort);
    // A missing element keeps the old URL and an empty one clears it. The IP address becomes part
    // of the text, so it must be set before the document is applied.
    if (const auto &path = document.webInterface)
        change(_webConfigurationURL, path->isEmpty() ? QString() : "http://" + _ipAddress + *path);
}

void PLCData::mergeDiscovered(const PLCData &discovered)
{
    for (const auto field : {&PLCData::_firmwareVersion, &PLCData::_webConfigurationURL, &PLCData::_ipAddress}) {
        if (!(discovered.*field).isEmpty())
            change(this->*field, discovered.*field);
    }
    // Port and version are taken even when discovery has none, while the texts above keep their
    // value.
    change(_zHCIPort, discovered._zHCIPort);
    change(_zHCIVersion, discovered._zHCIVersion);
}

bool PLCData::equals(const zHCIDevice &device) const
{
    return macAddress() == device.macAddress;
}

QString PLCData::name() const
{
    // The first read of an empty name assigns the default, so the order of reading decides the
    // numbers.
    return _name && _name->isEmpty() ? DefaultNames::getInstance()->nameFor(macAddress()) : _name.value_or("");
}

QString PLCData::caption() const
{
    for (const QString &text : {name(), _type}) {
        if (!text.trimmed().isEmpty())
            return text;
    }
    return macAddress();
}

void PLCData::setMT(const QString &modelNumber)
{
    change(_MT, modelNumber);
    change(_picture, PLCExternalMetaData::getInstance()->getMTPicture(_MT).value_or(""));
    _deviceInfo.setImage(!_picture.isEmpty() ? _picture : alien() ? "Alien.png" : "zumrak_default.png");
}

bool PLCData::isModelOf(const QString &setting) const
{
    return platform::Settings::getInstance()->list(setting).contains(PLCExternalMetaData::bareModelNumber(_MT));
}

void PLCData::setRates(int txRate, int rxRate)
{
    change(_txRate, txRate);
    change(_rxRate, rxRate);
}

void PLCData::setSysinfoURL(const QString &url)
{
    if (!url.contains("http:"))
        return;
    constexpr qsizetype SCHEME_LENGTH = 7;
    change(_sysinfoURL, url);
    const qsizetype slash = url.indexOf(u'/', SCHEME_LENGTH);
    change(_webConfigurationURL, slash < 0 ? url : url.first(slash + 1));
}

} // namespace plclib
