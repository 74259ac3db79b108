/*
 * Checks how a link is found among several arguments and split into a target and decoded
 * arguments, and which texts do not count as a link.
 */
#include "app/CustomUrl.h"

#include "support/Printers.h"

#include <gmock/gmock.h>

using app::CustomUrl;

namespace {

TEST(CustomUrlTest, TakesTheFirstLinkApart)
{
    // Question marks part the pairs and & is plain text: gw%5Fid=4%202=3 gives gw_id the value "4
    // 2", because a second equals sign ends the value.
    const auto url =
        CustomUrl::find({"other", "x://dv/gateways/edit?gw%5Fid=4%202=3?flag??a=b&c=d", "x://second"}, "x://");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->target, "dv/gateways/edit");
    EXPECT_EQ(url->arguments, (QMap<QString, QString>{{"gw_id", "4 2"}, {"flag", ""}, {"a", "b&c"}}));
    EXPECT_EQ(CustomUrl::find({"x://?"}, "x://")->target, "");
}

TEST(CustomUrlTest, IgnoresWhatIsNoLink)
{
    // One question mark after the prefix makes a link with an empty target, yet a hundred thousand
    // of them are refused.
    for (const QString &argument :
         QStringList{"", "x://", "x://  ", "X://dv", "see x://dv", "x://" + QString(100000, u'?')})
        EXPECT_FALSE(CustomUrl::find({argument}, "x://")) << argument.left(20).toStdString();
}

} // namespace
