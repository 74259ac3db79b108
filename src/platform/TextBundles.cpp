/*
 * Finds the locale folders that suit the user's languages and loads bundles from them on demand.
 * Both results are kept: the chain until the default locale changes, each bundle for the life of
 * the object.
 */
#include "platform/TextBundles.h"

#include "platform/Properties.h"

#include <QDir>

namespace platform {

TextBundles::TextBundles(QString root) : _root(std::move(root)) { }

QStringList TextBundles::localeChain()
{
    const QLocale locale;
    if (_chainLocale == locale)
        return _chain;

    const QStringList available = QDir(_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    _chain.clear();
    for (const QString &preferred : locale.uiLanguages()) {
        // Only the language counts: "de-AT" becomes "de_", which matches "de_DE" too.
        const QString language = preferred.section(u'-', 0, 0) + u'_';
        std::ranges::copy_if(available, std::back_inserter(_chain),
                             [&](const QString &name) { return name.startsWith(language); });
    }
    _chain.append("en_US");
    // Keeps the first of equal names, so an "en_US" the user prefers holds its early place.
    _chain.removeDuplicates();
    _chainLocale = locale;
    return _chain;
}

const TextBundles::Bundle &TextBundles::bundle(const QString &locale, const QString &name)
{
    const auto [entry, isNew] = _bundles.try_emplace({locale, name});
    // A folder without files leaves an empty bundle, which is not looked for again.
    if (isNew) {
        for (const QFileInfo &info : QDir(_root + u'/' + locale + u'/' + name).entryInfoList(QDir::Files)) {
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const auto &[key, value] : Properties::parse(file.readAll()).entries)
                entry->second.insert(key, value);
        }
    }
    return entry->second;
}

} // namespace platform
