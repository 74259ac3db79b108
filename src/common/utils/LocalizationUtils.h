// Looks up every text that the user sees.
#pragma once

#include <QStringList>

namespace common::LocalizationUtils {

/// The text in the user's language, or else in US English, with {0}, {1}, ... filled in and everything up to the
/// first "|" dropped. A key that is found nowhere gives a visible placeholder.
QString getString(const QString &key, const QStringList &parameters = {});

/// Whether getString() knows the key; for keys that a peer has sent.
bool hasString(const QString &key);

} // namespace common::LocalizationUtils
