// Reads the JSON with which an adapter answers a zHCI message.
#pragma once

#include <QJsonValue>
#include <QList>

#include <optional>

namespace plclib {

struct zHCIDevice
{
    bool isLocal = false;
    QString macAddress;
    std::optional<QString> firmwareVersion;
    std::optional<QString> MT;
    std::optional<QString> userString;
    std::optional<QString> deviceName;
};

/// Between the adapter that was asked and the one with this address, in Mbit/s.
struct zHCIDataRate
{
    QString macAddress;
    int rxRate = 0;
    int txRate = 0;
};

/// Lists hold only entries that have a MAC address, in the records' spelling, and no more than a network can have.
class zHCIAnswer
{
public:
    explicit zHCIAnswer(const QByteArray &json);

    bool isJson() const { return _isJson; }

    std::optional<QList<zHCIDevice>> devices() const;
    std::optional<QList<zHCIDataRate>> dataRates() const;
    /// The result when it is a single value.
    std::optional<QString> text() const;

    /// A set message was applied.
    bool isOk() const { return _result == "OK"; }
    /// Why it was not: "errors." and the key that failed, the adapter's own words, or nothing.
    QString refusal() const;

private:
    bool _isJson;
    QJsonValue _result;
};

} // namespace plclib
