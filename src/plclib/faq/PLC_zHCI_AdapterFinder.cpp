/*
 * Broadcasts a question on every timer tick while the phone is connected, and listens on the same
 * port for answers. receive() filters an answer and keeps one entry per device identifier,
 * verify() fetches the status document it points to, and applyStatus() announces the adapter if it
 * is zHCI capable. A record goes from not yet verified to verifying, then to verified or not
 * reachable. The running search timer marks the search as on: reset(), findAdapter() and
 * sendFAQWhoisThere() do nothing while it is stopped.
 */
#include "plclib/faq/PLC_zHCI_AdapterFinder.h"

#include "common/utils/MobileConnectionManager.h"
#include "nativeextensions/udp/UDP.h"
#include "platform/Addresses.h"
#include "platform/HttpCall.h"
#include "plclib/Limits.h"
#include "plclib/faq/FAQ_Message.h"
#include "plclib/faq/StatusDocument.h"

#include <QLoggingCategory>

using common::MobileConnectionManager;
using nativeextensions::UDP;

namespace plclib {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.plclib.PLC_zHCI_AdapterFinder")

using Status = PLCData::SysinfoStatus;

PLCDataPtr recordFor(const FAQ_hello &hello)
{
    PLCDataPtr record = PLCData::create();
    record->setIpAddress(hello.ipAddress);
    record->setSysinfoStatus(Status::NotYetVerified);
    // An answer must not send the phone, or later its browser, to another host.
    if (const QUrl url(hello.statusURL); url.host() == hello.ipAddress && url.userInfo().isEmpty())
        record->setSysinfoURL(hello.statusURL);
    return record;
}

} // namespace

PLC_zHCI_AdapterFinder::PLC_zHCI_AdapterFinder()
{
    // Made before this one, so that they outlive it.
    UDP::getInstance();
    MobileConnectionManager::getInstance();
    connect(&_searchTimer, &platform::Timer::tick, this, &PLC_zHCI_AdapterFinder::findAdapter);
}

PLC_zHCI_AdapterFinder::~PLC_zHCI_AdapterFinder() = default;

void PLC_zHCI_AdapterFinder::initialize()
{
    // Ends a search that runs, so that the two connections below are not made twice.
    exit();
    if (!UDP::isSupported())
        return;
    connect(UDP::getInstance(), &UDP::data, this,
            [this](const nativeextensions::SocketDataEvent &event) { receive(event.data, event.srcAddress); });
    connect(UDP::getInstance(), &UDP::udpError, this, [this](const nativeextensions::UDPErrorEvent &event) {
        if (event.code != nativeextensions::UDPErrorEvent::IO_EXCEPTION)
            return;
        qCWarning(lc).noquote() << "Listening may have been lost:" << event.message;
        // The next tick sees the flag and listens on the port again.
        _isListening = false;
    });
    // The timer starts first, since both calls below return at once while it is stopped.
    _searchTimer.start();
    sendFAQWhoisThere();
    findAdapter();
}

void PLC_zHCI_AdapterFinder::reset()
{
    if (!_searchTimer.running())
        return;
    forgetAdapters();
    findAdapter();
}

void PLC_zHCI_AdapterFinder::exit()
{
    if (!_searchTimer.running())
        return;
    _searchTimer.stop();
    UDP::getInstance()->disconnect(this);
    forgetAdapters();
}

void PLC_zHCI_AdapterFinder::forgetAdapters()
{
    // Each entry owns its fetch, so clearing the map also drops the requests under way, and no
    // late document can announce a forgotten adapter.
    _adapters.clear();
    UDP::getInstance()->close(FAQ_BROADCAST_PORT);
    _isListening = false;
}

void PLC_zHCI_AdapterFinder::findAdapter()
{
    if (!_searchTimer.running())
        return;
    if (!MobileConnectionManager::getInstance()->isConnected()) {
        // Clearing the flag makes the first tick after the connection returns listen anew.
        _isListening = false;
        return;
    }
    if (!std::exchange(_isListening, true))
        UDP::getInstance()->listen(FAQ_BROADCAST_PORT);
    sendFAQWhoisThere();
}

void PLC_zHCI_AdapterFinder::sendFAQWhoisThere()
{
    if (!_searchTimer.running())
        return;
    UDP *udp = UDP::getInstance();
    const FAQ_whoisthere request{udp->getIPAddress(), udp->getSubnetMask(), _isHTCDevice};
    // Read again with every question, so isCredible() judges answers by the network the phone is
    // in now.
    _ownAddress.setAddress(request.ownAddress);
    _ownMask.setAddress(request.ownMask);

    auto *monitor = MobileConnectionManager::getInstance();
    monitor->setIPAddress(request.ownAddress);
    if (_ownAddress == QHostAddress::AnyIPv4) {
        _isListening = false;
        monitor->setWifiActive(false);
        return;
    }
    udp->udpBroadcastBA(request.command(), FAQ_BROADCAST_PORT);
}

PLCDataPtr PLC_zHCI_AdapterFinder::getDeviceInfo(const QString &macAddress) const
{
    for (const auto &[identifier, entry] : _adapters) {
        // The map is keyed by device identifier, so a MAC address needs a scan.
        if (entry.record->sysinfoStatus() == Status::Verified && entry.record->macAddress() == macAddress)
            return entry.record;
    }
    return nullptr;
}

void PLC_zHCI_AdapterFinder::receive(const QByteArray &datagram, const QString &sender)
{
    const std::optional<FAQ_hello> hello = FAQ_Message(datagram).getTypedMsg();
    if (!hello || !isCredible(*hello, sender))
        return;

    auto entry = _adapters.find(hello->deviceIdentifier);
    // Nothing that was learned at the old address is taken on trust for a new one.
    if (entry == _adapters.end() || entry->second.record->ipAddress() != hello->ipAddress) {
        if (!makeRoomFor(hello->ipAddress))
            return;
        // makeRoomFor() may have erased the entry found above, so the iterator is taken anew.
        // Replacing an entry also drops its fetch from the old address.
        entry = _adapters.insert_or_assign(hello->deviceIdentifier, Entry{recordFor(*hello)}).first;
    }
    // An adapter being verified or already verified is left alone, however often it answers; one
    // that was not reachable gets another try with its next answer.
    const auto status = entry->second.record->sysinfoStatus();
    if (status == Status::NotYetVerified || status == Status::NotReachable)
        verify(entry->second);
}

bool PLC_zHCI_AdapterFinder::isCredible(const FAQ_hello &hello, const QString &sender) const
{
    const QHostAddress address(hello.ipAddress);
    // The address must be IPv4, written in its normal form, and the very one the datagram came
    // from. The conversion lets a sender match that is reported as an IPv4 address mapped into
    // IPv6.
    if (address.protocol() != QHostAddress::IPv4Protocol || address.toString() != hello.ipAddress
        || !address.isEqual(QHostAddress(sender), QHostAddress::ConvertV4MappedToIPv4))
        return false;
    return _ownAddress == QHostAddress::AnyIPv4 || platform::isInSubnetOf(address, _ownAddress, _ownMask);
}

bool PLC_zHCI_AdapterFinder::makeRoomFor(const QString &ipAddress)
{
    if (std::ssize(_adapters) >= MAX_ADAPTERS) {
        // At 256 entries those not verified make room, including any whose fetch is under way. If
        // all are verified, the newcomer is refused.
        std::erase_if(_adapters,
                      [](const auto &known) { return known.second.record->sysinfoStatus() != Status::Verified; });
    }
    const auto isAtAddress = [&](const auto &known) { return known.second.record->ipAddress() == ipAddress; };
    return std::ssize(_adapters) < MAX_ADAPTERS
           && std::ranges::count_if(_adapters, isAtAddress) < MAX_ADAPTERS_PER_ADDRESS;
}

void PLC_zHCI_AdapterFinder::verify(Entry &entry)
{
    // Set before the fetch, so that further answers do not start a second one. A record without a
    // URL stays in this state.
    entry.record->setSysinfoStatus(Status::Verifying);
    if (entry.record->sysinfoURL().isEmpty())
        return;
    entry.fetch = std::make_unique<platform::HttpCall>(platform::HttpRequest{
        .url = QUrl(entry.record->sysinfoURL()), .maxBodySize = StatusDocument::MAX_SIZE, .timeout = FETCH_TIMEOUT});
    // The slot holds the record rather than the entry, which may be replaced or erased in the map.
    connect(entry.fetch.get(), &platform::HttpCall::finished, this,
            [this, record = entry.record](const platform::HttpResponse &response) { applyStatus(record, response); });
}

void PLC_zHCI_AdapterFinder::applyStatus(const PLCDataPtr &record, const platform::HttpResponse &response)
{
    const auto document = response.isOk() ? StatusDocument::parse(response.body) : std::nullopt;
    if (!document) {
        qCInfo(lc).noquote() << "No readable status document from" << record->ipAddress() << response.errorText;
        record->setSysinfoStatus(Status::NotReachable);
        return;
    }
    record->setSysinfoStatus(Status::Verified);
    record->apply(*document);
    // Emitted last, because listeners read the record, and getDeviceInfo() hands out only verified
    // ones.
    if (record->isZHCICapable())
        emit adapterFound(record);
}

} // namespace plclib
