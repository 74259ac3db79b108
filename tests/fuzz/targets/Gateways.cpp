/*
 * Checks what a local network can say: multicast DNS datagrams, and a gateway's answers to loading
 * and saving its DHCP settings. The DNS reader checks each datagram by itself, then the entries
 * that the browser has built from them together. The gateway reader serves the input over HTTP and
 * drives the model through it.
 */
#include "domvari/model/DHCPModel.h"
#include "domvari/model/NetworkUtils.h"
#include "fuzz/DocumentServer.h"
#include "fuzz/Targets.h"
#include "mdns/DNSResponse.h"
#include "mdns/MDNSManager.h"
#include "support/Outcome.h"

namespace fuzz {

bool dnsMessages(const QByteArray &input, Sandbox &)
{
    constexpr qsizetype MAX_NAME_LENGTH = 255;
    constexpr qsizetype MIN_RECORD_SIZE = 5;

    mdns::MDNSManager *browser = mdns::MDNSManager::getInstance();
    for (const QByteArray &datagram : deliveriesOf(input)) {
        const auto records = mdns::DNSResponse::parse(datagram).allResourceRecords();
        // Keeps a small datagram from growing into a long list: 100 bytes may give 20 records at
        // most.
        REQUIRE(records.size() <= datagram.size() / MIN_RECORD_SIZE);
        for (const mdns::DNSResourceRecord &record : records)
            REQUIRE(record.name.size() <= MAX_NAME_LENGTH);
        browser->receive(datagram);
    }

    QSet<QString> hosts;
    bool hasFoundOne = false;
    for (const mdns::DNSEntry *entry : browser->entries()) {
        // Each id may occur once, so repeated announcements must end up in the same entry.
        REQUIRE(entry->id().size() <= MAX_NAME_LENGTH && !hosts.contains(entry->id()));
        hosts.insert(entry->id());
        for (const QString &address : entry->addresses()) {
            REQUIRE(QHostAddress(address).protocol() == QHostAddress::IPv4Protocol);
            // An address counts only under an entry that has a name.
            hasFoundOne |= !entry->id().isEmpty();
        }
    }
    REQUIRE(hosts.size() <= mdns::MDNSManager::MAX_ENTRIES);
    return hasFoundOne;
}

bool gatewayAnswers(const QByteArray &input, Sandbox &sandbox)
{
    constexpr auto GATEWAY = "127.0.0.50";
    constexpr quint16 ZHCI_PORT = 22879;
    // The port is fixed, so the server must be gone before the next input can listen. As a local
    // it closes on return.
    const DocumentServer gateway(input, GATEWAY, ZHCI_PORT);
    common::ZhciDAO dao;
    const auto succeeds = [&](const common::Token &token) {
        const test::Outcome outcome(token);
        sandbox.settle([&] { return outcome.isSettled(); });
        REQUIRE(outcome.results.size() + outcome.faults.size() == 1);
        return outcome.faults.isEmpty();
    };

    domvari::DHCPModel model(dao);
    const bool isLoaded = succeeds(model.load(QString("http://") + GATEWAY));
    const QString mask = model.settings().networkMask;
    // The model's own view must agree with the token, and a mask is either absent or valid, even
    // after a failed load.
    REQUIRE(model.isLoaded() == isLoaded && (mask.isEmpty() || domvari::NetworkUtils::isValidNetmask(mask)));
    // Saving is tried only on settings that were loaded.
    return isLoaded && succeeds(model.save());
}

} // namespace fuzz
