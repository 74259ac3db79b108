/*
 * Tries each registered pattern on the error keys of a result, sets or clears the text of its
 * control, and tracks the keys that no pattern has matched.
 */
#include "zcloud/ResultStringMapper.h"

#include "common/utils/LocalizationUtils.h"

#include <QRegularExpression>

using common::LocalizationUtils::getString;
using common::LocalizationUtils::hasString;

namespace zcloud {

bool ResultStringMapper::check(const BaseResult &result) const
{
    QSet<QString> untaken(result.errors.begin(), result.errors.end());
    for (const auto &[pattern, setErrorString] : _controls.asKeyValueRange()) {
        QString text;
        // With the keys "name.empty" and "name.long", the pattern "name" takes both and shows the
        // second. One key may also serve several patterns.
        for (const QString &key : result.errors.filter(QRegularExpression(pattern))) {
            untaken.remove(key);
            text = getString(hasString(key) ? key : pattern);
            if (text.isEmpty())
                text = key;
        }
        setErrorString(text);
    }
    return !result.errors.isEmpty() && untaken.isEmpty();
}

} // namespace zcloud
