// Spreads the reasons for which the cloud has refused a form over the form's fields.
#pragma once

#include "zcloud/result/BaseResult.h"

#include <QMap>

#include <functional>

namespace zcloud {

class ResultStringMapper
{
public:
    /// The pattern is a regular expression that is searched in each error key, and the key of the text for a reason
    /// that the bundles do not know. The control is anything that has setErrorString(), and outlives the mapper.
    template <typename Control>
    void add(const QString &pattern, Control *control)
    {
        _controls.insert(pattern, [control](const QString &text) { control->setErrorString(text); });
    }

    /// Gives each control the text of the last key that is meant for it, or none. False when the controls do not tell
    /// the whole story: the result has no key, or one that no control takes.
    bool check(const BaseResult &result) const;

private:
    QMap<QString, std::function<void(const QString &)>> _controls;
};

} // namespace zcloud
