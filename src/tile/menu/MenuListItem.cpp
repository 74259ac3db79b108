/*
 * Fixes an entry's name, label and icon at construction, while its enabled state and badge change
 * later through setters that tell the bound row by signal.
 */
#include "tile/menu/MenuListItem.h"

#include "common/utils/Assign.h"

namespace tile {

MenuListItem::MenuListItem(const QString &name, QString label, QString icon, QObject *parent)
    : QObject(parent), _label(std::move(label)), _icon(std::move(icon))
{
    setObjectName(name);
}

void MenuListItem::setEnabled(bool enabled)
{
    common::assign(this, _enabled, enabled, &MenuListItem::enabledChanged);
}

void MenuListItem::setNotice(bool notice)
{
    common::assign(this, _notice, notice, &MenuListItem::noticeChanged);
}

} // namespace tile
