#include "ui/engine/Texts.h"

#include "common/utils/LocalizationUtils.h"

namespace ui {

QString Texts::get(const QString &key, const QStringList &parameters)
{
    return common::LocalizationUtils::getString(key, parameters);
}

} // namespace ui
