/*
 * Feeds made-up lists of links to the choice of the local network, and a made-up routing table to
 * the parser that supplies its default routes. No row depends on the interfaces of the machine
 * that runs the test.
 */
#include "platform/linux/LanChoice.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

TEST(LanChoice, PrefersTheRealNetworkOfTheDefaultRoute)
{
    const Link lo{.name = "lo", .loopback = true, .hasRoutableAddress = false};
    const struct
    {
        QList<Link> links;
        QStringList defaultRoutes;
        QString wanted;
        QString lan;
        // A link reported when none qualifies as lan, as wlan0 is when the wanted eth0 is not
        // running.
        QString other;
    } cases[] = {
        {{lo, {"docker0"}, {"enp3s0"}, {"wlp2s0"}}, {"wlp2s0", "enp3s0"}, "", "wlp2s0"},
        {{lo, {"virbr0"}, {"br-1f2e"}, {"enp3s0"}}, {}, "", "enp3s0"},
        {{lo, {"wg0"}, {.name = "corp", .pointToPoint = true}, {"eth0"}}, {"wg0", "corp", "eth0"}, "", "eth0"},
        {{lo, {.name = "eth0", .hasIPv4 = false}, {"br-lan"}}, {"br-lan"}, "", "br-lan"},
        {{lo, {.name = "eth0", .running = false}, {"wlan0"}}, {"eth0"}, "", "wlan0"},
        {{lo, {"eth0"}}, {"eth0"}, "lo", "lo"},
        {{lo, {.name = "eth0", .running = false}, {"wlan0"}}, {}, "eth0", "", "wlan0"},
        {{lo, {"docker0"}, {"wwan0"}}, {"wwan0"}, "", "", "wwan0"},
        {{lo, {.name = "eth0", .hasIPv4 = false}}, {}, "", "", "eth0"},
        {{lo, {"docker0"}, {.name = "eth0", .hasIPv4 = false, .hasRoutableAddress = false}}, {}, "", "", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(&row - cases);
        const LanChoice choice = chooseLan(row.links, row.defaultRoutes, row.wanted);
        // The choice holds indexes into links. value gives a default Link for an index out of
        // range, so an empty name in the table means that nothing was chosen.
        EXPECT_EQ(row.links.value(choice.lan).name, row.lan);
        EXPECT_EQ(row.links.value(choice.other).name, row.other);
    }
}

TEST(LanChoice, ReadsDefaultRoutesInTheOrderOfTheirMetric)
{
    EXPECT_THAT(defaultRoutesIn("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\n"
                                "wlan0\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\t0\n"
                                "tun0\t00000000\t0100080A\t0003\t0\t0\t0\t00000080\t0\n"
                                "eth1\t0000A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\n"
                                "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\n"),
                testing::ElementsAre("eth0", "wlan0"));
}

} // namespace
