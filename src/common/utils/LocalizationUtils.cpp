/*
 * Finds texts by key in the bundles and prepares them for display. Lookups go through find(),
 * which asks the first locale of the chain and then US English, and within each the product bundle
 * before the base one. getString() then fills in the parameters and drops the prefix.
 */
#include "common/utils/LocalizationUtils.h"

#include "platform/TextBundles.h"

#include <QRegularExpression>

namespace common::LocalizationUtils {
namespace {

constexpr auto PRODUCT_BUNDLE = "Tamberu";
constexpr auto BASE_BUNDLE = "TamberuBase";
constexpr auto FALLBACK_LOCALE = "en_US";

QString find(const QString &key)
{
    auto *bundles = platform::TextBundles::getInstance();
    for (const QString &locale : {bundles->localeChain().first(), QString(FALLBACK_LOCALE)}) {
        for (const char *name : {PRODUCT_BUNDLE, BASE_BUNDLE}) {
            // An empty entry counts as absent, so the search goes on to the next bundle.
            if (QString value = bundles->bundle(locale, name).value(key); !value.isEmpty())
                return value;
        }
    }
    return {};
}

// In one pass, so that a placeholder inside a parameter stays as it is.
QString filledIn(const QString &value, const QStringList &parameters)
{
    static const QRegularExpression placeholder(R"(\{([0-9]{1,2})\})");
    QString result;
    qsizetype position = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(value)) {
        result += value.mid(position, match.capturedStart() - position);
        // A placeholder without a parameter stays as written: with the one parameter "3", "{0} of
        // {1}" becomes "3 of {1}".
        result += parameters.value(match.captured(1).toInt(), match.captured());
        position = match.capturedEnd();
    }
    return result + value.mid(position);
}

} // namespace

QString getString(const QString &key, const QStringList &parameters)
{
    const QString value = find(key);
    if (value.isEmpty())
        return "missing text '" + key + u'\'';
    const QString text = parameters.isEmpty() ? value : filledIn(value, parameters);
    // Without a "|" indexOf() gives -1, and mid(0) keeps the whole text.
    return text.mid(text.indexOf(u'|') + 1);
}

bool hasString(const QString &key)
{
    return !find(key).isEmpty();
}

QLocale locale()
{
    const QLocale users;
    const QLocale texts(platform::TextBundles::getInstance()->localeChain().first());
    return users.language() == texts.language() ? users : texts;
}

} // namespace common::LocalizationUtils
