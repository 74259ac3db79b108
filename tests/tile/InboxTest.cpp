/*
 * Checks how the inbox text, which is JSON, becomes rows for the notification list, whatever its
 * shape.
 */
#include "tile/views/PushNotificationView.h"

#include "support/Fixture.h"

using tile::PushNotificationView;

namespace {

using InboxTest = test::Fixture;

TEST_F(InboxTest, ReadsAnArrayASingleEntryOrNothing)
{
    const std::pair<QString, int> cases[] = {{"", 0},        {"[]", 0}, {"null", 0},
                                             {"{broken", 0}, {"{}", 1}, {R"([{}, 7, "x"])", 3}};
    for (const auto &[inbox, rows] : cases)
        EXPECT_EQ(PushNotificationView::rowsOf(inbox).size(), rows) << inbox.toStdString();
}

TEST_F(InboxTest, ValuesOfTheWrongKindAreLeftOut)
{
    const QVariantList rows = PushNotificationView::rowsOf(
        R"([{"timestamp": 43200000, "gw_id": 7, "title": "Door"}, {"timestamp": 1e300, "gw_id": {}, "title": [], "message": 1}])");
    // 43200000 ms is noon UTC on 1 January 1970, so the year is the same in every time zone.
    EXPECT_THAT(rows[0].toMap()["pnTimestamp"].toString().toStdString(), testing::HasSubstr("1970"));
    EXPECT_EQ(rows[0].toMap()["gw_id"], "7");
    EXPECT_EQ(rows[1], QVariantMap({{"gw_id", ""}, {"title", "Notification"}, {"message", ""}, {"pnTimestamp", ""}}));
}

} // namespace
