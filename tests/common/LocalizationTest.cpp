/*
 * Checks the order in which texts are looked up, using small bundles in a temporary folder, and
 * then the texts that ship with the program. For those, shippedTexts() gathers the files of one
 * language into a single map. The maps are compared with each other and with the string literals
 * in the source code, so a new text has to be added in both languages and under a key that is
 * spelt alike everywhere.
 */
#include "common/utils/LocalizationUtils.h"

#include "platform/Properties.h"
#include "platform/TextBundles.h"
#include "support/Fixture.h"

#include <QDirIterator>

using common::LocalizationUtils::getString;
using platform::TextBundles;

namespace {

using LocalizationTest = test::Fixture;

TEST_F(LocalizationTest, LooksInTheUsersLanguageFirstAndInTheProductsBundleFirst)
{
    const QDir root = homeFolder();
    test::writeFile(root.filePath("de_DE/Tamberu/a"), "first=Produkt\nempty=\ncut=abc|\nbar=a|b|c\nfill={1}\\n{0} {2}");
    test::writeFile(root.filePath("de_DE/TamberuBase/a"), "first=Basis\nsecond=Basis\nempty=Basis\ncut=Basis");
    test::writeFile(root.filePath("en_US/Tamberu/a"), "second=product\nthird=product");
    test::writeFile(root.filePath("en_US/TamberuBase/a"), "third=base\nfourth=base");
    TextBundles::install(std::make_unique<TextBundles>(root.path()));
    // There is no folder for de_AT, so the German texts are found by language and not by country.
    QLocale::setDefault(QLocale("de_AT"));

    // An empty text falls through to the base bundle, but "abc|" does not: what stands up to the
    // first bar is cut off, leaving "" here and "b|c" from "a|b|c". A key without a text shows
    // itself, so the gap can be seen on the screen.
    const std::pair<QString, QString> cases[] = {
        {"first", "Produkt"}, {"second", "Basis"}, {"third", "product"}, {"fourth", "base"},
        {"empty", "Basis"},   {"cut", ""},         {"bar", "b|c"},       {"no.Key", "missing text 'no.Key'"},
    };
    for (const auto &[key, text] : cases)
        EXPECT_EQ(getString(key), text);
    // The placeholders are filled in one pass. {1} becomes the text "{0}", which is not filled
    // again, and {2} stays because there is no third argument.
    EXPECT_EQ(getString("fill", {"x", "{0}"}), "{0}\nx {2}");

    QLocale::setDefault(QLocale("fr_FR"));
    // A language without texts falls back to English, where the product's bundle again comes
    // before the base.
    EXPECT_EQ(getString("second"), "product");
}

// Fails the calling test for lines that cannot be parsed and for a key that is met twice. The keys
// of all files share one map, so a second entry would silently replace the first.
QMap<QString, QString> shippedTexts(const QString &locale)
{
    QMap<QString, QString> texts;
    for (QDirIterator files(":/texts/" + locale, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const auto properties = platform::Properties::parse(test::readFile(files.next()));
        EXPECT_THAT(properties.badLines, testing::IsEmpty()) << files.filePath().toStdString();
        for (const auto &[key, value] : properties.entries) {
            EXPECT_FALSE(texts.contains(key)) << key.toStdString() << " stands twice in " << locale.toStdString();
            texts.insert(key, value);
        }
    }
    return texts;
}

TEST_F(LocalizationTest, BothLanguagesHaveTheSameKeysAndPlaceholders)
{
    const auto english = shippedTexts("en_US");
    const auto german = shippedTexts("de_DE");
    // The keys of both languages are walked, because a key that is missing on one side gives an
    // empty value there and fails the next check.
    for (const QString &key : english.keys() + german.keys()) {
        EXPECT_FALSE(english.value(key).isEmpty() || german.value(key).isEmpty()) << key.toStdString();
        // The opening braces are counted, not compared by number, so the order of placeholders may
        // differ between the languages.
        EXPECT_EQ(english.value(key).count(u'{'), german.value(key).count(u'{')) << key.toStdString();
    }
}

// One action has one name wherever it is offered: a new search, another try, and adding a device from its form.
TEST_F(LocalizationTest, AnActionHasOneNameEverywhere)
{
    // Each row has one key and the others whose texts must equal its text; an action that is
    // offered in a further place belongs in its row.
    const std::pair<QString, QStringList> sameNames[] = {
        {"views.home.HomeView.btn_rescan.label", {"views.PLC.PLCView.btn_refresh", "views.DomvariCarousel.refresh"}},
        {"components.ButtonApply.retry", {"webview.retry", "views.cam.UnableToConnectToDeviceView.retry"}},
        {"views.cam.AddView.apply", {"views.PLC.AddView.apply"}},
    };
    for (const QString locale : {"en_US", "de_DE"}) {
        const auto texts = shippedTexts(locale);
        for (const auto &[first, others] : sameNames)
            for (const QString &key : others)
                EXPECT_EQ(texts.value(key), texts.value(first)) << key.toStdString() << " in " << locale.toStdString();
    }
}

// An ellipsis never wraps onto a line of its own, and a German one keeps its space before it.
TEST_F(LocalizationTest, AnEllipsisStaysWithTheWordBeforeIt)
{
    for (const QString locale : {"en_US", "de_DE"}) {
        const auto texts = shippedTexts(locale);
        for (const auto &[key, value] : texts.asKeyValueRange()) {
            for (qsizetype at = value.indexOf(u'…'); at >= 0; at = value.indexOf(u'…', at + 1)) {
                // An ellipsis at the very start gets a null character, which is neither a space
                // nor a letter, and so fails. In English "Search…" passes, in German it needs the
                // non-breaking space before the ellipsis.
                const QChar before = at > 0 ? value[at - 1] : QChar();
                const bool german = locale == "de_DE";
                EXPECT_TRUE(before == QChar::Nbsp || (!german && before.isLetter()))
                    << key.toStdString() << " in " << locale.toStdString();
            }
        }
    }
}

// A literal counts as a key when it is dotted and begins as some text's key does; one that ends in a dot is a prefix.
TEST_F(LocalizationTest, EveryKeyInTheCodeHasAText)
{
    const QStringList keys = shippedTexts("en_US").keys();
    // These beginnings are checked even when no text starts with them any more, so keys left over
    // in the code are still found.
    QSet<QString> roots{"views", "popups", "errors", "utils", "components"};
    for (const QString &key : keys)
        roots.insert(key.section(u'.', 0, 0));
    // From "views.home.title" the first group takes views, which is then looked up among the
    // roots. A setting such as "storage.dir" has the same form and is skipped unless some text
    // begins with storage.
    const QRegularExpression literal(R"re("([A-Za-z]+)(\.[\w-]+)+\.?")re");

    int found = 0;
    QDirIterator files(test::sourceFolder().filePath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        for (const auto &match : literal.globalMatch(QString::fromUtf8(test::readFile(files.next())))) {
            // captured() is the whole match with its quotes, so the comparison has to begin with
            // one. These literals are not looked up as texts.
            const bool isRefusalReason = match.captured().startsWith("\"zumrak.auth.");
            if (!roots.contains(match.captured(1)) || isRefusalReason)
                continue;
            ++found;
            const QString key = match.captured().remove(u'"');
            // For a prefix such as "views.cam." it is enough that one key begins with it, since
            // the code adds the rest.
            const bool known = key.endsWith(u'.')
                                   ? std::ranges::any_of(keys, [&](auto &k) { return k.startsWith(key); })
                                   : keys.contains(key);
            EXPECT_TRUE(known) << key.toStdString() << " in " << files.fileName().toStdString();
        }
    }
    // Without this the test would pass when the source folder is not found or the pattern matches
    // nothing.
    EXPECT_GT(found, 0);
}

} // namespace
