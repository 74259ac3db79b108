// The inbox: the notifications that this device has received. A tap on one opens its gateway.
#pragma once

#include "tile/menu/MenuListItem.h"
#include "ui/views/BaseStatesView.h"

namespace tile {

class PushNotificationView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QVariantList pnInbox MEMBER _pnInbox NOTIFY pnInboxChanged)
    Q_PROPERTY(tile::MenuListItem *clearItem MEMBER _clearItem CONSTANT)

public:
    PushNotificationView();

    /// The rows for an inbox text: `gw_id`, `title`, `message` and `pnTimestamp` of each entry. The text may be an
    /// array of entries or a single one; anything that is no JSON is an empty inbox.
    static QVariantList rowsOf(const QString &inbox);

    void onRefreshInbox();
    Q_INVOKABLE void openEntry(int row);
    Q_INVOKABLE void clear();

signals:
    void pnInboxChanged();

protected:
    void onAddedToStage() override;

private:
    QVariantList _pnInbox;
    MenuListItem *_clearItem;
};

} // namespace tile
