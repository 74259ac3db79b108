/*
 * Checks how WebLocation::parse() splits an address into an action, a gateway id, a start page,
 * and a target with arguments. A table covers the choice of action, and a second test the
 * remaining parts.
 */
#include "domvari/views/WebLocation.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

using domvari::WebLocation;
using enum WebLocation::Action;
using StartPage = domvari::DomvariGatewayModel::StartPage;

TEST(WebLocationTest, MarkersBecomeActions)
{
    // Several markers can meet in one address: edit wins over btzt, and btztrel wins over btzt.
    // Arguments are separated by semicolons, so "a=1&btzt" is a single argument and holds no
    // marker.
    const std::tuple<QString, WebLocation::Action, QString> cases[] = {
        {"http://g/dv/gateways/42/edit?btzt", Edit, "42"},
        {"http://g/dv/gateways/edit", Edit, ""},
        {"http://g/edit/dv/gateways/42", Edit, ""},
        {"http://g/dv/gateways?btztrel", Reload, ""},
        {"http://g/dv/gateways?btzt;btztrel=1", Reload, ""},
        {"http://g/dv/gateways?a=1;btzt", Back, ""},
        {"http://g/dv/gateways?a=1&btzt", Load, ""},
        {"http://g/dv/gateways/logout?", Load, ""},
        {"http://g/logout?", Back, ""},
        {"http://g/logout", Load, ""},
        {"http://g/dashboard?x", Dashboard, ""},
        {"http://g/dashboard", Load, ""},
        {"/dashboard?", Load, ""},
    };
    for (const auto &[location, action, gatewayId] : cases) {
        EXPECT_EQ(WebLocation::parse(location).action, action) << location.toStdString();
        EXPECT_EQ(WebLocation::parse(location).gatewayId, gatewayId) << location.toStdString();
    }
}

TEST(WebLocationTest, ARequestHasATargetAndArgumentsAndMayAlsoNameAStartPage)
{
    // The query begins at the first question mark, so the one in "a?b" stays in the value. Names
    // and values are decoded, and index.html decides the start page although light.html comes
    // first.
    const WebLocation location =
        WebLocation::parse("http://g/light.html/index.html/dv/gateways?gw%5Fid=4%202=x;q=a?b;flag");
    EXPECT_EQ(location.startPage, StartPage::Full);
    EXPECT_EQ(location.target, "http://g/light.html/index.html/dv/gateways");
    EXPECT_EQ(location.arguments, (QMap<QString, QString>{{"gw_id", "4 2"}, {"q", "a?b"}, {"flag", ""}}));

    EXPECT_EQ(WebLocation::parse("http://g/light.html?btzt").startPage, StartPage::Light);
    EXPECT_FALSE(WebLocation::parse("http://g/light.html?btzt").target);
}
