/*
 * Turns zHCI targets and keys into reads and changes of the powerline network, as seen from one
 * local adapter. A key that names an adapter is parsed into that adapter and a remaining path;
 * read answers with JSON, and write hands the path on to command. Nothing is kept between calls,
 * as changes land in the adapters themselves.
 */
#include "sim/powerline/Zhci.h"

#include <QJsonArray>
#include <QJsonObject>

namespace sim {
namespace {

QJsonObject describe(const Adapter &adapter)
{
    return {{"MacAddress", adapter.mac},
            {"FriendlyFirmwareVersion", adapter.firmwareVersion},
            {"MT", adapter.model},
            {"Config", QJsonObject{{"UserString", adapter.name}, {"DeviceName", adapter.type}}}};
}

/// The firmware leaves out an empty list, and writes a list of one as that one.
QJsonObject listed(const QString &name, const QJsonArray &entries)
{
    // So "Remote" holds an empty object without peers, an object under "Device" with one peer, and
    // an array there with more.
    if (entries.isEmpty())
        return {};
    return {{name, entries.size() == 1 ? entries.first() : entries}};
}

} // namespace

std::optional<Zhci::DeviceKey> Zhci::parse(const QString &key) const
{
    // "Local.Device{MacAddress=02:5A:10:00:00:01}.Config.UserString" gives that address and the
    // path ".Config.UserString", with its dot. A key that ends at the brace has an empty path,
    // which read requires and command does not know.
    static const QRegularExpression form(R"(^(Local|Remote)\.Device\{MacAddress=([0-9A-F:]{17})\}(.*)$)");
    const QRegularExpressionMatch match = form.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    // The local adapter is not among its own peers, so an address given with the wrong side is not
    // found. That gives a null adapter, unlike a malformed key, which gives nothing at all.
    const QList<Adapter *> side = match.captured(1) == "Local" ? QList{&_local} : _network.peersOf(_local);
    const auto found = std::ranges::find(side, match.captured(2), &Adapter::mac);
    return DeviceKey{found == side.end() ? nullptr : *found, match.captured(3)};
}

std::optional<QJsonValue> Zhci::read(const QString &target, const QString &key) const
{
    if (target == "Wireless" && _local.guest) {
        const QJsonObject values{{"AP2.SSID", _local.guest->ssid},
                                 {"AP2.WPAKey", _local.guest->key},
                                 {"AP2.Active", _local.guest->active ? "on" : "off"}};
        // Without the check, an unknown key would come out as an undefined JSON value instead of
        // no result.
        return values.contains(key) ? std::optional(values[key]) : std::nullopt;
    }
    if (target != "HomePlug")
        return std::nullopt;

    QJsonArray entries;
    if (key == "Local")
        return QJsonObject{{key, listed("Device", {describe(_local)})}};
    if (key == "Remote") {
        for (const Adapter *peer : _network.peersOf(_local))
            entries.append(describe(*peer));
        return QJsonObject{{key, listed("Device", entries)}};
    }

    const std::optional<DeviceKey> device = parse(key);
    if (!device || !device->path.isEmpty())
        return std::nullopt;
    if (device->adapter) {
        // These are the links of the adapter in the key, which may be a remote one.
        for (const Adapter *peer : _network.peersOf(*device->adapter)) {
            // Between the hallway with 630 and the study with 34, TxRate is 34 and RxRate is 30,
            // as the division drops the remainder.
            const int rate = std::min(peer->rate, device->adapter->rate);
            entries.append(QJsonObject{{"MacAddress", peer->mac}, {"TxRate", rate}, {"RxRate", rate * 9 / 10}});
        }
    }
    return QJsonObject{{"Device", listed("DataRates", entries)}};
}

std::optional<bool> Zhci::write(const QString &target, const QString &key, const QString &value) const
{
    if (target == "Wireless" && _local.guest && key == "AP2.Active" && (value == "on" || value == "off")) {
        _local.guest->active = value == "on";
        return true;
    }
    const std::optional<DeviceKey> device = parse(key);
    if (target != "HomePlug" || !device)
        return std::nullopt;
    // An adapter that is not there makes the change refused, not unknown, so the client still gets
    // an answer.
    return device->adapter ? command(*device->adapter, device->path, value) : false;
}

std::optional<bool> Zhci::command(Adapter &adapter, const QString &path, const QString &value) const
{
    const bool isLocal = &adapter == &_local;
    // Collected before any change, because a new password alters who the peers are. The local
    // adapter has to be added, as peersOf leaves it out.
    const QList<Adapter *> members = _network.peersOf(_local) << &_local;
    if (path == ".Config.UserString") {
        adapter.name = value;
    } else if (path == ".Commands.FactoryReset" && value == "PLConly") {
        adapter.resetToFactory();
    } else if (path == ".Commands.FactoryReset" && value == "AVLNPLConly" && isLocal) {
        // All members end up with the same factory password, so they are still peers of each
        // other.
        std::ranges::for_each(members, &Adapter::resetToFactory);
    } else if (path == ".Commands.LeaveAVLN" && !value.isEmpty() && !isLocal) {
        // The address makes the password differ for each adapter, so two that have left do not
        // become peers.
        adapter.password = "alone-" + adapter.mac;
    } else if (path == ".Commands.AVLNPassword" && isLocal) {
        for (Adapter *member : members)
            member->password = value;
    } else if (path == ".Commands.AddRemote" && !value.isEmpty() && isLocal) {
        // Searches every adapter on the mains, not only peers. An empty value must not get here,
        // since it would match an adapter without a security ID, such as the hallway.
        const auto added = std::ranges::find(_network.adapters, value, &Adapter::securityId);
        if (added == _network.adapters.end())
            return false;
        added->password = _local.password;
    } else {
        // Also reached by a known path with the wrong side or value, such as a new password for a
        // remote adapter.
        return std::nullopt;
    }
    return true;
}

} // namespace sim
