// Shows the screens of a navigator: it loads their layouts and runs the transitions between them.
#pragma once

#include "ui/navigation/ViewNavigator.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

#include <map>

namespace ui {

class ViewStage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// May be null at first, but is set only once.
    Q_PROPERTY(ui::ViewNavigator *navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)

public:
    explicit ViewStage(QQuickItem *parent = nullptr);
    ~ViewStage() override;

    ViewNavigator *navigator() const { return _navigator; }
    void setNavigator(ViewNavigator *navigator);

signals:
    void navigatorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;

private:
    void attach();
    void show(Transition transition);
    void logWhenDrawn();
    QQuickItem *pageOf(View &view);
    void arrange(qreal progress);
    void onTransitionEnd();

    QPointer<ViewNavigator> _navigator;
    std::map<View *, std::unique_ptr<QQuickItem>> _pages;
    QPointer<QQuickItem> _entering;
    QPointer<QQuickItem> _leaving;
    Transition _transition = Transition::None;
    QVariantAnimation _animation;
};

} // namespace ui
