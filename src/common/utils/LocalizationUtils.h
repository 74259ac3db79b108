// Looks up every text that the user sees.
#pragma once

#include <QLocale>
#include <QStringList>

namespace common::LocalizationUtils {

/// The text in the user's language, or else in US English, with {0}, {1}, ... filled in and everything up to the
/// first "|" dropped. A key that is found nowhere gives a visible placeholder.
QString getString(const QString &key, const QStringList &parameters = {});

/// Whether getString() knows the key; for keys that a peer has sent.
bool hasString(const QString &key);

/// The locale of what stands among the texts: month names, dates, the order of names. It is the user's own where that
/// speaks the language of the texts, so that an Austrian reads "Jänner", and otherwise the locale of the texts: with
/// LANGUAGE=de and no locale set, German texts have German months.
QLocale locale();

} // namespace common::LocalizationUtils
