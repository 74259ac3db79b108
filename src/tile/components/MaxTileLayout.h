// Places its children as equal tiles in a centred block, as large as the room allows.
#pragma once

#include <QQuickItem>

namespace tile {

/// A hidden child keeps its cell.
class MaxTileLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MaxTileLayout(QQuickItem *parent = nullptr);

    static QList<QRectF> cells(int count, const QSizeF &room, bool isTablet, bool isPortrait);

protected:
    void updatePolish() override;
};

} // namespace tile
