/*
 * Runs a form through its two pickers, a list and a date picker, on a desktop and on a phone
 * profile. A tap on a field pushes a selection screen above the form; Apply writes the choice back
 * to the field, and Cancel leaves the field as it was. The form has to stay the same object
 * meanwhile, as it holds what was typed. The later tests change the time zone, the language and
 * the environment, which belong to the whole process and have to be put back.
 */
#include "common/utils/LocalizationUtils.h"
#include "support/window/ScreenTest.h"
#include "ui/example/ProfileView.h"
#include "ui/forms/DatePickerView.h"

#include <QScopeGuard>

#include <ctime>

using example::ProfileView;

namespace {

class PickerTest : public test::ScreenTest, public testing::WithParamInterface<const char *>
{
public:
    PickerTest() { useDevice(GetParam()); }
    // TZ outlives the fixture, so a zone set by one test would otherwise carry over into the next.
    ~PickerTest() override { useTimeZone("UTC"); }

    static void useTimeZone(const char *zone)
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it has read, and tzset() makes it read TZ again.
        tzset();
    }

    // Fills the list with text keys as labels and plain strings as values. The value "never" is
    // given twice, under the Cancel and the Year texts, for the test of which label the field then
    // shows.
    ProfileView *showForm()
    {
        ui::TextInputListData answers;
        answers.add("components.ButtonCancel.label", "never");
        answers.add("components.BarNoYes.no", "no");
        // Forty rows between "no" and "yes" put "yes" far down the list, so it comes into view
        // only by scrolling.
        for (int row = 0; row < 40; ++row)
            answers.add("components.DatePicker.day", QString::number(row));
        answers.add("components.BarNoYes.yes", "yes");
        answers.add("components.DatePicker.year", "never");
        auto *form = show<ProfileView>();
        form->answer->setDataProvider(answers);
        return form;
    }

    // Turns wheel positions into a date. The year wheel starts at 1900 and the others at 1, so the
    // positions 101, 1 and 27 give 28 February 2001.
    QDate wheels()
    {
        const auto at = [this](const char *wheel) { return item(wheel)->property("currentIndex").toInt(); };
        return {1900 + at("year"), 1 + at("month"), 1 + at("day")};
    }
};

INSTANTIATE_TEST_SUITE_P(Devices, PickerTest, testing::Values("desktop", "android-phone"));

TEST_P(PickerTest, AListFieldTakesTheAppliedRowAndItsFormKeepsWhatWasTyped)
{
    const QPointer<ProfileView> form = showForm();
    const QSignalSpy changes(form->answer, &ui::FormField::change);
    type("name", "Ada");
    EXPECT_EQ(textOf("answer"), "Choose");

    tap("answer");
    EXPECT_EQ(texts().count("Answer"), 1) << "the title, and not the form beneath";
    // Nothing has been chosen yet, so Apply has to leave the field empty and must not count as a
    // change.
    tap("Apply");
    EXPECT_EQ(form->answer->value(), "");

    tap("answer");
    tap("Yes");
    tap("Apply");
    // The very same form must return. One made anew would have lost the name that was typed.
    ASSERT_EQ(active<ProfileView>(), form);
    EXPECT_EQ(form->answer->value(), "yes");
    EXPECT_EQ(textOf("answer"), "Yes");
    EXPECT_EQ(textOf("name"), "Ada");

    tap("answer");
    // The list has to open at the row that is applied, which lies beneath the forty others. The
    // first operand guards against a row for which no item exists.
    EXPECT_TRUE(find("Yes") && isInView("Yes"));
    savePicture(QString("list-") + GetParam());
    tap("No");
    // Tapped by its object name, because the list also has a row with the text of the Cancel
    // button.
    tap("buttonCancel");
    EXPECT_EQ(form->answer->value(), "yes");
    // One change, from applying "yes"; neither the empty Apply nor the cancelled "no" adds
    // another.
    EXPECT_EQ(changes.size(), 1);
}

TEST_P(PickerTest, TheListWorksByKeyboard)
{
    const ProfileView *form = showForm();
    tabTo("answer");
    key(Qt::Key_Space);
    type("n");
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    // Return applies the row at once, without a tap on Apply, and the focus goes back to the field
    // that opened the list.
    key(Qt::Key_Return);
    EXPECT_EQ(form->answer->value(), "never");
    EXPECT_EQ(textOf("answer"), "Year") << "the later key of a value that was added twice";
    EXPECT_TRUE(hasFocus("answer"));
}

TEST_P(PickerTest, TheFormOutlastsAScreenThatCoversItsSelection)
{
    const QPointer<ProfileView> form = showForm();
    form->answer->onPushSelector("Answer");
    // Covers the selection itself, so that two screens lie above the form. The form must still be
    // there when the selection comes back and writes to its field.
    show<ProfileView>();
    back();
    tap("No");
    tap("Apply");
    ASSERT_EQ(active<ProfileView>(), form);
    EXPECT_EQ(form->answer->value(), "no");

    tap("answer");
    navigator().popToFirstView();
    settle();
    // Popping past both the selection and the form ends the form's life too; the guarded pointer
    // turns null.
    EXPECT_FALSE(form);
}

TEST_P(PickerTest, AFieldWithoutAScreenOpensNothing)
{
    log.expect("ERROR.*navigator not set! cannot open selection view!");
    // This picker stands on no screen and so has no navigator. Opening its selector has to log the
    // error and return.
    ui::DatePicker().onPushSelector({});
}

TEST_P(PickerTest, TheDateIsSetOnThreeWheels)
{
    const ProfileView *form = showForm();
    tap("birthday");
    // Without a value the wheels start at today's date by the test's clock.
    EXPECT_EQ(wheels(), clock.now().date());
    tap("Cancel");
    EXPECT_EQ(textOf("birthday"), "Choose");

    form->birthday->setValue("2001-03-31T12:00:00Z");
    EXPECT_EQ(textOf("birthday"), "Mar 31, 2001");
    tap("birthday");
    savePicture(QString("date-") + GetParam());
    // 31 March turned to February gives a day that does not exist, so the day falls back to 28,
    // the last one of February 2001.
    tap("February");
    EXPECT_EQ(wheels(), QDate(2001, 2, 28));
    EXPECT_NEAR(placeOf("28").center().y(), placeOf("day").center().y(), 1);
    tabTo("year");
    // One step up leads from 2001 to 2000, a leap year, and only now is there a 29 to tap.
    key(Qt::Key_Up);
    tap("29");
    EXPECT_EQ(wheels(), QDate(2000, 2, 29));

    // Page Up moves the year wheel by ten, from 2000 to 1990: the tap on a day has left the focus
    // on the year.
    key(Qt::Key_PageUp);
    rotate();
    EXPECT_TRUE(isInView("year"));
    EXPECT_NEAR(placeOf("1990").center().y(), placeOf("year").center().y(), 1);
    swipe("year", Swipe::Down);
    // How far a swipe turns the wheel is left open, so the date reached is read here and compared
    // with what Apply stores.
    const QDate turned = wheels();
    EXPECT_LT(turned.year(), 1990);
    tap("Apply");
    EXPECT_EQ(form->birthday->value(), turned.toString(Qt::ISODate) + "T12:00:00Z");
}

TEST_P(PickerTest, TheChosenDayHoldsInEveryTimeZone)
{
    useLanguage("de_DE");
    const ProfileView *form = showForm();
    // From the farthest ahead of UTC, where local noon is in the day before, to the farthest behind it.
    for (const char *zone : {"EAST-14", "EAST-11", "WEST+10", "WEST+12"}) {
        // In such names the sign counts westwards: EAST-14 is 14 hours ahead of UTC. Local noon on
        // 1 May is 22:00 UTC on 30 April there, and the stored 12:00 UTC is already 02:00 on 2
        // May. Converting in either direction would shift the day, so both the text and the value
        // are checked.
        useTimeZone(zone);
        tap("birthday");
        EXPECT_LT(placeOf("day").x(), placeOf("month").x());
        active<ui::DatePickerView>()->select(1985, 5, 1);
        tap("Übernehmen");
        EXPECT_EQ(textOf("birthday"), "1. Mai 1985") << zone;
        EXPECT_EQ(form->birthday->value(), "1985-05-01T12:00:00Z") << zone;
    }
}

TEST_P(PickerTest, TheMonthsAreNamedInTheLanguageOfTheTexts)
{
    struct Case
    {
        const char *locale;
        const char *january;
        bool isMonthFirst;
    };
    // Austrian German keeps its own months, and a language without texts takes those of the English texts.
    for (const Case &expected :
         {Case{"de_AT", "Jänner", false}, Case{"fr_FR", "January", true}, Case{"en_GB", "January", false}}) {
        // French, having no texts here, takes the month first along with the English names, while
        // British English puts the day first.
        useLanguage(expected.locale);
        EXPECT_EQ(ui::DatePickerView::monthNames().first(), expected.january) << expected.locale;
        EXPECT_EQ(ui::DatePickerView::isMonthFirst(), expected.isMonthFirst) << expected.locale;
    }

    // LANGUAGE=de where no locale is set, as in a bare session: the texts are German, and so is all among them.
    const auto readEnvironment = [] {
        // Has to follow a change of LANGUAGE both on the way in and in the guard below, so that
        // the default locale is taken from the system anew.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QLocale::setDefault(QLocale::system());
    };
    qputenv("LANGUAGE", "de");
    readEnvironment();
    // A failed ASSERT returns from the test at once; the guard still puts the language back. The
    // variable has to go before the environment is read again.
    const auto restore = qScopeGuard([&] {
        qunsetenv("LANGUAGE");
        readEnvironment();
        useLanguage("en_US");
    });
    // States the premise: the locale itself names no language, so the German names and order below
    // can only come from the texts.
    ASSERT_EQ(QLocale().language(), QLocale::C);
    ASSERT_EQ(common::LocalizationUtils::getString("components.ButtonApply.label"), "Übernehmen");
    const ProfileView *form = showForm();
    tap("birthday");
    EXPECT_LT(placeOf("day").x(), placeOf("month").x());
    tap("Mai");
    active<ui::DatePickerView>()->select(1985, 5, 1);
    tap("Übernehmen");
    EXPECT_EQ(textOf("birthday"), "1. Mai 1985");
    EXPECT_EQ(form->birthday->value(), "1985-05-01T12:00:00Z");
}

} // namespace
