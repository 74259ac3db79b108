/*
 * Types security IDs into the add screen and checks how the field rewrites them, when the Apply
 * button and the Return key accept them, and when the field lets go of the focus.
 */
#include "plclib/views/AddView.h"

#include "PowerlineScreenTest.h"

using namespace plclib;

namespace {

using AddViewTest = test::PowerlineScreenTest;

TEST_F(AddViewTest, TheIdIsWrittenInCapitalsWithItsDashes)
{
    show<AddView>();
    EXPECT_TRUE(hasFocus("tin"));
    const std::pair<const char *, const char *> rows[] = {
        {"abcd1234efgh5678", "ABCD-1234-EFGH-5678"},
        {"abcd-1234-efgh-5678-9", "ABCD-1234-EFGH-5678"},
        {"AB-", "AB"},
        {"ABCD--", "ABCD-"},
        {"AB CD!ä", "ABCD"},
    };
    for (const auto &[typed, shown] : rows) {
        type("tin", typed);
        EXPECT_EQ(textOf("tin"), shown);
        // A complete ID is 16 characters and 3 dashes, so 19.
        EXPECT_EQ(isEnabled("buttonApply"), qstrlen(shown) == 19);
    }

    TUITextInput *field = active<AddView>()->tin();
    field->setText("ABCD-EFGH");
    // Deleting only the dash has no effect: the eight letters get it back, and edit() returns 9.
    EXPECT_EQ(field->edit("ABCDEFGH", 4), 9);
    EXPECT_EQ(field->text(), "ABCD-EFGH");
}

TEST_F(AddViewTest, AndroidFiltersNothing)
{
    useDevice("android-phone");
    show<AddView>();
    type("AB CD");
    // The blank is kept and counted as the fourth character, so the dash lands after "AB C".
    EXPECT_EQ(textOf("tin"), "AB C-D");
}

TEST_F(AddViewTest, EnterSendsOnlyACompleteId)
{
    prepare();
    show<AddView>();
    type(network.spare.securityId.chopped(1));
    // The complaint about the length waits for Return and does not appear while typing.
    EXPECT_FALSE(shows(text("views.PLC.AddView.invalidLength")));
    key(Qt::Key_Return);
    EXPECT_TRUE(shows(text("views.PLC.AddView.invalidLength")));

    // What has been typed survives the second request for the focus.
    clock.advance(1s);
    type(network.spare.securityId.last(1));
    key(Qt::Key_Return);
    EXPECT_TRUE(isPopped());
    ASSERT_SOON(record(network.spare));
    // Return was pressed twice, but only the complete ID was sent.
    EXPECT_EQ(log.count("AddRemote"), 1);
}

TEST_F(AddViewTest, AFieldWithItsOwnValidatorKeepsTheFocusUntilItIsValid)
{
    TUITextInput *field = show<AddView>()->tin();
    tabTo("buttonCancel");
    EXPECT_FALSE(field->hasFocus());

    field->setValidator(new TUISecuIDValidator(field));
    type("tin", "ABCD");
    // Four characters are not a valid ID, so Tab is refused until the other twelve are typed.
    key(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus("tin") && field->hasFocus());
    type("1234EFGH5678");
    key(Qt::Key_Tab);
    EXPECT_FALSE(hasFocus("tin"));

    field->setText("A");
    // A disabled field must release the focus even with invalid text, or the user would be stuck
    // in it.
    field->setEnabled(false);
    EXPECT_TRUE(field->mayLoseFocus());
}

} // namespace
