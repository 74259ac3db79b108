#include "ui/navigation/ViewPage.h"

#include "common/utils/Assign.h"

namespace ui {

ViewPage::ViewPage(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void ViewPage::setHost(View *host)
{
    if (!common::assign(this, _host, host, &ViewPage::hostChanged))
        return;
    for (const auto &[bubbled, passedOn] : {std::pair{&ViewPage::applyClicked, &View::applyClicked},
                                            std::pair{&ViewPage::cancelClicked, &View::cancelClicked},
                                            std::pair{&ViewPage::closeClicked, &View::closeClicked}})
        connect(this, bubbled, host, passedOn);
}

void ViewPage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (_host && !newGeometry.isEmpty())
        _host->setSize(newGeometry.size());
}

} // namespace ui
