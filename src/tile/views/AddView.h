// Asks to which device family a device is to be added.
#pragma once

#include "tile/TileObject.h"
#include "ui/views/BaseStatesView.h"

namespace tile {

class AddView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(QStringList removed MEMBER _removed CONSTANT)

public:
    AddView();

    /// The `label` and `styleName` of each tile that is offered.
    QVariantList rows() const;
    Q_INVOKABLE void choose(int row);

private:
    QList<TileObject *> _tiles;
    /// The labels of the families that could be offered, had the user not removed their tiles.
    QStringList _removed;
};

} // namespace tile
