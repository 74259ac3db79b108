// The localized texts: named bundles for each locale, and the order of locales that the user prefers.
#pragma once

#include "platform/Singleton.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <optional>

namespace platform {

/// A bundle is all files in `<root>/<locale>/<bundle>/`; it is read when it is first asked for.
class TextBundles : public Singleton<TextBundles>
{
public:
    using Bundle = QHash<QString, QString>;

    explicit TextBundles(QString root = ":/texts");

    /// The locales that have texts, those of the user's languages first, then "en_US". Never empty.
    QStringList localeChain();
    const Bundle &bundle(const QString &locale, const QString &name);

private:
    QString _root;
    std::map<std::pair<QString, QString>, Bundle> _bundles;
    std::optional<QLocale> _chainLocale;
    QStringList _chain;
};

} // namespace platform
