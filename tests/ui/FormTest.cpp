/*
 * Tests text fields, the switch, the check box, the error label and the validators that write
 * errors into fields. The field objects live in the fixture, and showField builds a fresh layout
 * around one of them, so their state carries over from one layout to the next. A change signal
 * stands for something the user did: values set by the program arrive in the layout without one.
 * Validators put their messages on the fields they were given and also return them.
 */
#include "support/window/ScreenTest.h"
#include "ui/forms/ErrorLabel.h"
#include "ui/forms/RichTextCheckBox.h"
#include "ui/forms/TextInput.h"
#include "ui/forms/ToggleSwitchWithLabel.h"
#include "ui/validators/PasswordValidator.h"
#include "ui/validators/StringValidator.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;
using testing::IsEmpty;
using ui::ValidationResult;

namespace {

class FormTest : public test::ScreenTest
{
public:
    QQuickItem *showField(const QString &layout, QObject *field, const QString &more = {})
    {
        // The fixed object name lets a test tap or read the field whatever its layout; more adds
        // further QML properties, such as a label.
        return showQml(layout + " { objectName: 'field'; width: 300; " + more + " }",
                       {{"field", QVariant::fromValue(field)}});
    }

    ui::TextInput input;
    ui::TextInput repetition;
    ui::ToggleSwitchWithLabel toggle;
    ui::RichTextCheckBox terms;
    ui::ErrorLabel error;
};

TEST_F(FormTest, ATextFieldFollowsTheUserAndTheScreen)
{
    QStringList changes;
    QObject::connect(&input, &ui::TextInput::change, [&] { changes.append(input.text()); });
    const QSignalSpy entered(&input, &ui::TextInput::enter);
    const QSignalSpy focused(&input, &ui::TextInput::focusIn);
    input.setPrompt("Your name");
    input.setMandatory(true);
    showField("TextInputLayout", &input, "label: 'Name'");
    EXPECT_THAT(texts(), ElementsAre("Name *", "Your name"));

    tap("field");
    EXPECT_FALSE(shows("Your name"));
    type("ab");
    key(Qt::Key_Return);
    EXPECT_THAT(changes, ElementsAre("a", "ab"));
    EXPECT_EQ(entered.size(), 1);
    EXPECT_EQ(focused.size(), 1);
    EXPECT_TRUE(window()->activeFocusItem()->property("inputMethodHints").toInt() & Qt::ImhNoPredictiveText);

    input.setText("set");
    EXPECT_EQ(textOf("field"), "set");
    // Selects the text so that the typed character replaces it. The list of changes then gains x
    // but never shows the text that the program set.
    input.selectAll();
    type("x");
    EXPECT_THAT(changes, ElementsAre("a", "ab", "x"));

    input.setDisplayAsPassword(true);
    input.setErrorString("Too short");
    // The caption stays, and the error stands under the field.
    EXPECT_THAT(texts(), ElementsAre("Name *", "Too short"));
    EXPECT_GE(placeOf("Too short").top(), placeOf(window()->activeFocusItem()).bottom());
    input.setErrorString({});
    input.setEnabled(false);
    type("y");
    EXPECT_THAT(texts(), ElementsAre("Name *"));
    EXPECT_EQ(input.text(), "x");
}

TEST_F(FormTest, AFieldMadeAnewTakesBackWhatWasTypedUntilTheProgramBringsNews)
{
    input.setText("Hall");
    input.edit("Küche", 5);
    const ui::Input::Typed typed = input.typed().value();

    // What the new screen gives the field before and after it takes back what was typed.
    const struct
    {
        QStringList before;
        QStringList after;
        QString shown;
    } cases[] = {
        {{}, {}, "Küche"},      {{"Hall"}, {}, "Küche"},        {{"Flur"}, {}, "Flur"},       {{}, {"Hall"}, "Küche"},
        {{}, {"Flur"}, "Flur"}, {{}, {"Hall", "Flur"}, "Flur"}, {{"Hall"}, {"Hall"}, "Hall"},
    };
    for (const auto &[before, after, shown] : cases) {
        SCOPED_TRACE((before.join(',') + " | " + after.join(',')).toStdString());
        ui::TextInput anew;
        const QSignalSpy changes(&anew, &ui::TextInput::change);
        for (const QString &text : before)
            anew.setText(text);
        anew.retype(typed);
        for (const QString &text : after)
            anew.setText(text);
        EXPECT_EQ(anew.text(), shown);
        EXPECT_EQ(anew.typed().has_value(), shown == "Küche") << "carried on under the next screen";
        // Taking back the typed text emits one change. It is refused, without a signal, only where
        // the field already holds a different value.
        EXPECT_EQ(changes.size(), before == QStringList{"Flur"} ? 0 : 1);
    }

    input.edit("Hall", 4);
    EXPECT_FALSE(input.typed()) << "typed back to what it was";
    input.edit("Küche", 5);
    input.setText("Flur");
    EXPECT_FALSE(input.typed()) << "the program's value wins";
}

TEST_F(FormTest, LimitsBindOnlyWhatTheUserAdds)
{
    input.setRestrict("a-z\\-");
    input.setMaxChars(6);
    showField("TextInputLayout", &input);
    type("field", "a1b-");
    EXPECT_EQ(textOf("field"), "ab-");

    // A refused character leaves the cursor where it was; of a paste, what is allowed and fits is taken.
    key(Qt::Key_Home);
    type("9z");
    // The field holds "zab-", since 9 was refused and z went in at the start. Two of six places
    // are free, so of the allowed x, y and w only the first two fit.
    QGuiApplication::clipboard()->setText("1x2y3w");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf("field"), "zxyab-");

    // Text from the program may break both limits. The user can then add nothing to it but can
    // still delete, so only the final 6 goes.
    input.setText("LONGER THAN 6");
    key(Qt::Key_End);
    type("a");
    key(Qt::Key_Backspace);
    EXPECT_EQ(input.text(), "LONGER THAN ");

    input.setText({});
    input.setRestrict("^<>");
    input.setMaxChars(3);
    // A leading ^ turns the list into the characters that are refused. The emoji takes two UTF-16
    // units, so after "ab" it would need four of three places; it is left out whole, not cut into
    // half a pair.
    input.edit("<ab😀", 5);
    EXPECT_EQ(input.text(), "ab");
}

TEST_F(FormTest, SwitchAndCheckBoxWorkByMouseTouchAndKeyboard)
{
    toggle.setLabel("Guests");
    terms.setTextFlow("I accept the <b>terms</b>");
    for (const char *profile : {"desktop", "android-phone"}) {
        useDevice(profile);
        for (const auto &[layout, field] :
             {std::pair<QString, ui::CheckableField *>{"ToggleSwitchWithLabelLayout", &toggle},
              {"RichTextCheckBoxLayout", &terms}}) {
            SCOPED_TRACE((layout + profile).toStdString());
            const QSignalSpy changes(field, &ui::FormField::change);
            showField(layout, field);
            tap("field");
            EXPECT_TRUE(field->isSelected());
            // Unticks the field for the next tap without emitting a change. The three changes
            // counted below are the two taps and the space key, and the round ends unticked, as
            // the next one needs it.
            field->setSelected(false);
            tap(texts().first());
            EXPECT_TRUE(field->isSelected());
            tabTo("field");
            key(Qt::Key_Space);
            EXPECT_FALSE(field->isSelected());
            EXPECT_EQ(changes.size(), 3);
        }
    }
}

TEST_F(FormTest, ALinkBesideTheCheckBoxDoesNotTickIt)
{
    const QSignalSpy links(&terms, &ui::RichTextCheckBox::linkActivated);
    terms.setTextFlow("<a href='terms'>Read all of the terms first</a>");
    terms.setErrorString("Please accept");
    for (const char *profile : {"desktop", "android-phone"}) {
        useDevice(profile);
        showField("RichTextCheckBoxLayout", &terms);
        EXPECT_THAT(texts(), ElementsAre("Read all of the terms first", "Please accept"));
        tap("Read all of the terms first");
        tabTo("field");
        key(Qt::Key_Return);
        EXPECT_FALSE(terms.isSelected()) << profile;
    }
    // Two profiles with one tap on the link and one press of Return each make four activations,
    // and none of them ticks the box.
    ASSERT_EQ(links.size(), 4);
    EXPECT_EQ(links.last().first(), "terms");
}

TEST_F(FormTest, AnErrorLabelAppearsAndIsScrolledTo)
{
    // The spacer of 1000 in a view 200 high keeps the label far out of sight, so it can only come
    // into view by scrolling.
    showQml(R"(Scroller {
        id: root
        property ErrorLabel error
        height: 200
        contentHeight: column.height
        ColumnLayout {
            id: column
            width: 300
            Item { implicitHeight: 1000 }
            ErrorLabelLayout { field: root.error }
        }
    })",
            {{"error", QVariant::fromValue(&error)}});
    EXPECT_THAT(texts(), IsEmpty());
    error.setErrorString("Wrong password");
    EXPECT_TRUE(isInView("Wrong password"));
    error.setErrorString({});
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(FormTest, APasswordMustBeGivenAndEqualItsRepetitionWhichShowsAMismatch)
{
    QObject stranger;
    const struct
    {
        bool required;
        QObject *verify;
        const char *password;
        const char *repeated;
        const char *onPassword;
        const char *onRepetition;
    } cases[] = {
        {true, &repetition, "", "other", "Required", ""},
        {true, &repetition, "a", "b", "", "Differs"},
        {true, &repetition, "", "b", "Required", ""},
        {true, &repetition, "a", "a", "", ""},
        {false, &repetition, "", "", "", ""},
        {false, &repetition, "", "b", "", "Differs"},
        {true, &stranger, "a", "b", "", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.password) + " | " + row.repeated);
        ui::PasswordValidator validator(&input);
        if (row.required)
            validator.setRequired("Required");
        validator.setVerify(row.verify);
        validator.setVerifyError("Differs");
        input.setText(row.password);
        // A stale error must be replaced or cleared by the outcome, not left standing.
        input.setErrorString("Stale");
        repetition.setText(row.repeated);

        // No row expects both messages, so joining them gives the one that is expected. Where
        // there is none, value(0) yields a default result with an empty message.
        const QString shown = QString(row.onPassword) + row.onRepetition;
        EXPECT_EQ(validator.validate().value(0).errorMessage, shown);
        EXPECT_EQ(input.errorString(), row.onPassword);
        EXPECT_EQ(repetition.errorString(), row.onRepetition);
        // The repetition is shared by the rows, so its message must not leak into the next one.
        repetition.setErrorString({});
    }

    // The mismatch on the repetition ends with the next outcome, whichever field that concerns.
    ui::PasswordValidator validator(&input);
    validator.setRequired("Required");
    validator.setVerify(&repetition);
    validator.setVerifyError("Differs");
    // Each round first provokes the mismatch and then ends it: once with a password that is
    // missing, so that the error belongs to the other field, and once with two equal ones.
    for (const auto &[password, onPassword] : {std::pair{"", "Required"}, {"a", ""}}) {
        input.setText("a");
        repetition.setText("b");
        validator.validate();
        ASSERT_EQ(repetition.errorString(), "Differs");
        input.setText(password);
        repetition.setText("a");
        validator.validate();
        EXPECT_EQ(input.errorString(), onPassword);
        EXPECT_EQ(repetition.errorString(), "");
    }
}

TEST_F(FormTest, AGroupReportsEveryFailureAndEachFieldItsFirst)
{
    ui::StringValidator length(&input);
    length.setMinLength(3, "Short");
    length.setMaxLength(5, "Long");
    ui::Validator given(&input);
    given.setRequired("Required");
    ui::Validator accepted(&terms);
    accepted.setRequired("Accept");
    const QList<ui::Validator *> all{&length, &given, &accepted};
    const QSignalSpy invalid(&input, &ui::FormField::invalid);
    const QSignalSpy valid(&input, &ui::FormField::valid);

    // Two characters fail the minimum of 3 but satisfy the required check that follows on the same
    // field. That later success must not wipe out "Short", and the field signals invalid only once
    // for the whole group.
    input.setText("ab");
    EXPECT_THAT(ui::Validator::validateAll(all),
                ElementsAre(ValidationResult{"tooShort", "Short"}, ValidationResult{"requiredField", "Accept"}));
    EXPECT_EQ(input.errorString(), "Short");
    EXPECT_EQ(terms.errorString(), "Accept");
    EXPECT_EQ(invalid.size(), 1);

    // With true as the second argument the failure is only returned: six characters are too long,
    // yet the field keeps its earlier message.
    EXPECT_THAT(length.validate("abcdef", true), ElementsAre(ValidationResult{"tooLong", "Long"}));
    EXPECT_EQ(input.errorString(), "Short");
    EXPECT_THAT(valid, IsEmpty());

    input.setText("abc");
    // A disabled validator is skipped, so the box that is still unticked no longer counts. Three
    // characters are just enough for the minimum.
    accepted.setEnabled(false);
    EXPECT_THAT(ui::Validator::validateAll(all), IsEmpty());
    EXPECT_FALSE(input.hasError());
    EXPECT_FALSE(valid.isEmpty());
}

} // namespace
