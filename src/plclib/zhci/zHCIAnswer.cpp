#include "plclib/zhci/zHCIAnswer.h"

#include "common/utils/MACAddress.h"
#include "plclib/Limits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace plclib {
namespace {

std::optional<QString> textOf(const QJsonValue &value)
{
    if (!value.isString() && !value.isDouble() && !value.isBool())
        return std::nullopt;
    return value.toVariant().toString().left(MAX_TEXT_LENGTH);
}

/// Firmware writes rates as numbers or as texts.
int rateOf(const QJsonValue &value)
{
    const double rate = value.toVariant().toDouble();
    return rate > 0 && rate <= std::numeric_limits<int>::max() ? int(rate) : 0;
}

/// A list of one entry arrives as that entry alone.
template <typename Read>
auto readEntries(const QJsonValue &list, Read read)
{
    QList<std::invoke_result_t<Read, QString, QJsonValue>> entries;
    const QJsonArray values = list.isArray() ? list.toArray() : QJsonArray{list};
    for (const QJsonValue value : values) {
        const common::MACAddress address(textOf(value["MacAddress"]).value_or(""));
        if (!address.isEmpty())
            entries.append(read(address.toString(), value));
        if (entries.size() == MAX_ADAPTERS)
            break;
    }
    return entries;
}

} // namespace

zHCIAnswer::zHCIAnswer(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    _isJson = !document.isNull();
    _result = document["result"];
}

std::optional<QList<zHCIDevice>> zHCIAnswer::devices() const
{
    const bool isLocal = _result["Remote"]["Device"].isUndefined();
    const QJsonValue list = _result[isLocal ? "Local" : "Remote"]["Device"];
    if (list.isUndefined() || (isLocal && !list.isObject()))
        return std::nullopt;
    return readEntries(list, [isLocal](const QString &macAddress, const QJsonValue &device) {
        return zHCIDevice{.isLocal = isLocal,
                          .macAddress = macAddress,
                          .firmwareVersion = textOf(device["FriendlyFirmwareVersion"]),
                          .MT = textOf(device["MT"]),
                          .userString = textOf(device["Config"]["UserString"]),
                          .deviceName = textOf(device["Config"]["DeviceName"])};
    });
}

std::optional<QList<zHCIDataRate>> zHCIAnswer::dataRates() const
{
    const QJsonValue list = _result["Device"]["DataRates"];
    if (list.isUndefined())
        return std::nullopt;
    return readEntries(list, [](const QString &macAddress, const QJsonValue &rate) {
        return zHCIDataRate{macAddress, rateOf(rate["RxRate"]), rateOf(rate["TxRate"])};
    });
}

std::optional<QString> zHCIAnswer::text() const
{
    return textOf(_result);
}

QString zHCIAnswer::refusal() const
{
    const QJsonObject failures = _result.toObject();
    if (failures.isEmpty())
        return text().value_or("");
    QString key = failures.begin().key().left(MAX_TEXT_LENGTH);
    const qsizetype open = key.indexOf(u'{');
    if (const qsizetype close = key.indexOf(u'}', open); open >= 0 && close >= 0)
        key.remove(open, close - open + 1);
    return "errors." + key;
}

} // namespace plclib
