/*
 * Pins down small helpers by inputs and their expected output: MAC addresses, failure texts, ISO
 * 8601 dates, list conversion and the simplifying of object graphs. The cases cover short,
 * overlong, empty and odd input as well as the plain one.
 */
#include "common/utils/ArrayCollectionUtils.h"
#include "common/utils/DateTimeISO8601.h"
#include "common/utils/FailureText.h"
#include "common/utils/MACAddress.h"
#include "common/utils/SerializeUtils.h"
#include "support/Fixture.h"

#include <QJsonDocument>

using namespace common;

// Q_OBJECT in a .cpp file needs the .moc include at the end of it, or the meta-object is missing
// at link time.
class Person : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int age MEMBER age)
    Q_PROPERTY(QString href MEMBER href)
    Q_PROPERTY(QObject *partner MEMBER partner)

public:
    int age = 5;
    QString href = "here";
    QObject *partner = nullptr;
};

namespace {

using ValueHelpersTest = test::Fixture;

TEST_F(ValueHelpersTest, AMacAddressIsExactlySixPairs)
{
    // Separators may be of another kind or absent. A single spare digit is dropped, while a whole
    // pair too many or too few gives an empty address.
    const std::pair<QString, QString> cases[] = {
        {"12-ab-34-cd-56-ef", "12:AB:34:CD:56:EF"},
        {"12AB34CD56EF0", "12:AB:34:CD:56:EF"},
        {"12:AB:34:CD:56:EF:00", ""},
        {"12:AB:34:CD:56", ""},
        {"", ""},
    };
    for (const auto &[text, printed] : cases) {
        EXPECT_EQ(MACAddress(text).toString(), printed);
        EXPECT_EQ(MACAddress(text).isEmpty(), printed.isEmpty());
    }

    set("maker.macPrefixes", "00:00:00, 12:ab:34");
    EXPECT_TRUE(MACAddress("12AB34000001").isZumrak());
    EXPECT_FALSE(MACAddress("12AB35000001").isZumrak());
    // The list contains 00:00:00, which an empty address must not match.
    EXPECT_FALSE(MACAddress().isZumrak());
}

TEST_F(ValueHelpersTest, AFailureIsAPlainSentenceOverItsDetailOnOneLine)
{
    struct Case
    {
        QString text;
        QString sentence;
        QString detail;
    };
    // Detail lines are trimmed, blank and repeated ones dropped, and the rest joined: " refused ",
    // "refused" and "500" give "refused · 500".
    const Case cases[] = {
        {"The LEDs could not be set.\nLeds.AlwaysOff: locked", "The LEDs could not be set.", "Leds.AlwaysOff: locked"},
        {"Not saved.\n\n refused \nrefused\n500", "Not saved.", "refused · 500"},
        {"Only a sentence", "Only a sentence", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        const FailureText failure(c.text);
        EXPECT_EQ(failure.sentence(), c.sentence) << c.text.toStdString();
        EXPECT_EQ(failure.detail(), c.detail) << c.text.toStdString();
    }
    EXPECT_EQ(FailureText({}, {"324", "", "net::ERR_EMPTY_RESPONSE"}).detail(), "324 · net::ERR_EMPTY_RESPONSE");
}

TEST_F(ValueHelpersTest, ReadsDatesWithFractionsAndOffsets)
{
    // Parts out of range carry over: month 13 of 2017 is January 2018, its day 32 is 1 February,
    // and 24:00 makes that the 2nd. An offset is subtracted, so 23:20:30.25 at -01:30 becomes
    // 00:50:30.250 of the next day. A year too large to read gives a date that prints as empty.
    const std::pair<QString, QString> cases[] = {
        {"2017-05-08T10:20:30Z", "2017-05-08T10:20:30.000Z"},
        {"2017-05-08", "2017-05-08T00:00:00.000Z"},
        {"17-05-08", "1917-05-08T00:00:00.000Z"},
        {"2017-05-08T10:20:30.5Z", "2017-05-08T10:20:30.500Z"},
        {"2017-05-08T10:20:30.123456789Z", "2017-05-08T10:20:30.123Z"},
        {"2017-05-08T10:20:30+02:00", "2017-05-08T08:20:30.000Z"},
        {"2017-05-08T23:20:30.25-0130", "2017-05-09T00:50:30.250Z"},
        {"2017-05-08T10:20+02", "2017-05-08T08:20:00.000Z"},
        {"2017-13-32T24:00:00Z", "2018-02-02T00:00:00.000Z"},
        {"99999999999999999999-01-01", ""},
    };
    for (const auto &[text, moment] : cases)
        EXPECT_EQ(DateTimeISO8601::fromString(text).toString(Qt::ISODateWithMs), moment);
    EXPECT_EQ(DateTimeISO8601::fromString("").date(), QDate(1899, 12, 31));

    EXPECT_EQ(DateTimeISO8601::toString(DateTimeISO8601::fromString("2017-05-08T16:03:09.456+02:00")),
              "2017-05-08T14:03:09Z");
    EXPECT_EQ(DateTimeISO8601::toString({}), "not set");
}

TEST_F(ValueHelpersTest, AnyValueBecomesAList)
{
    using ArrayCollectionUtils::toArrayCollection;
    EXPECT_EQ(toArrayCollection({}).size(), 0);
    EXPECT_EQ(toArrayCollection(QJsonValue()).size(), 0);
    EXPECT_EQ(toArrayCollection(QJsonValue(QJsonArray{1, 2, 3})).size(), 3);
    // An empty string is a value and so makes one entry, unlike null.
    EXPECT_EQ(toArrayCollection("").size(), 1);
    EXPECT_EQ(toArrayCollection(QVariantMap{{"a", 1}, {"b", 2}}).size(), 1);
}

TEST_F(ValueHelpersTest, SimplifyingFollowsPathsAndSurvivesCycles)
{
    Person one;
    Person other;
    one.partner = &other;
    other.partner = &one;

    // The paths name what is left out: `href` of the root and `age` of its partner.
    const PlainTree tree = SerializeUtils::simplifyObject(QVariant::fromValue(&one), {"href", "partner.age"});

    const auto *partner =
        std::get<const PlainObject *>(std::get<const PlainObject *>(tree.root)->members.at("partner"));
    EXPECT_TRUE(partner->members.at("partner") == tree.root);
    // The tree keeps the cycle as a pointer to the root; JSON cannot, so null takes its place.
    EXPECT_EQ(QJsonDocument(tree.toJson().toObject()).toJson(QJsonDocument::Compact),
              R"({"age":"5","partner":{"href":"here","partner":null}})");
}

} // namespace

#include "ValueHelpersTest.moc"
