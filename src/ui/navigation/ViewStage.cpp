/*
 * Keeps one loaded page for each view in _pages and moves between the old page and the new one.
 * Once the navigator is known and the QML component is complete, attach() connects the two. A
 * showRequested signal then leads to show(), which fetches or builds the page and either ends at
 * once or starts an animation from 0 to 1, whose steps go through arrange(). The finished
 * animation calls finishTransition() on the navigator, and the navigator's transitionEnd runs
 * onTransitionEnd(), which hides the old page and puts the new one in its resting place.
 */
#include "ui/navigation/ViewStage.h"

#include "ui/engine/Layouts.h"
#include "ui/navigation/ViewPage.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>

#include <chrono>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.ui.navigation.ViewStage")

constexpr auto SLIDE_DURATION = 260ms;
constexpr auto FADE_DURATION = 100ms;
/// The share of its width by which the lower page moves while the upper one slides over it.
constexpr qreal PARALLAX = 0.25;

} // namespace

ViewStage::ViewStage(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    _animation.setStartValue(0.0);
    _animation.setEndValue(1.0);
    _animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &progress) { arrange(progress.toReal()); });
}

ViewStage::~ViewStage() = default;

void ViewStage::setNavigator(ViewNavigator *navigator)
{
    if (_navigator || !navigator)
        return;
    _navigator = navigator;
    emit navigatorChanged();
    // If the navigator comes before completion, componentComplete() attaches instead, so the
    // connections are made once.
    if (isComponentComplete())
        attach();
}

void ViewStage::componentComplete()
{
    QQuickItem::componentComplete();
    if (_navigator)
        attach();
}

void ViewStage::attach()
{
    connect(_navigator, &ViewNavigator::showRequested, this, &ViewStage::show);
    connect(_navigator, &ViewNavigator::transitionEnd, this, &ViewStage::onTransitionEnd);
    // Erasing the entry deletes the page. The QPointers _entering and _leaving then become null,
    // which is why they are tested before use.
    connect(_navigator, &ViewNavigator::viewDropped, this, [this](View *view) { _pages.erase(view); });
    connect(&_animation, &QVariantAnimation::finished, _navigator, &ViewNavigator::finishTransition);
    // A view may have become active before the connections existed, so it is shown here without a
    // transition.
    if (_navigator->activeView())
        show(Transition::None);
}

void ViewStage::show(Transition transition)
{
    _leaving = _entering;
    _entering = pageOf(*_navigator->activeView());
    if (_entering) {
        _entering->setVisible(true);
        _entering->setFocus(true);
    }
    logWhenDrawn();
    // With nothing to animate, the end is carried out in the same call. This includes a page that
    // failed to load: the old page is hidden all the same.
    if (!_leaving || !_entering || _leaving == _entering || transition == Transition::None || !isVisible()) {
        onTransitionEnd();
        _navigator->finishTransition();
        return;
    }

    _transition = transition;
    // On SlideRight the old page lies on top and uncovers the new one; otherwise the new page
    // covers the old.
    _leaving->setZ(transition == Transition::SlideRight ? 1 : -1);
    _entering->setZ(0);
    // childMouseEventFilter() is called only while this is on, so presses are held back just for
    // the transition.
    setFiltersChildMouseEvents(true);
    arrange(0);
    _animation.setDuration(
        static_cast<int>((transition == Transition::CrossFade ? FADE_DURATION : SLIDE_DURATION).count()));
    _animation.start();
}

void ViewStage::logWhenDrawn()
{
    if (!lc().isInfoEnabled() || !_navigator)
        return;
    if (!window()) {
        connect(this, &QQuickItem::windowChanged, this, &ViewStage::logWhenDrawn, Qt::SingleShotConnection);
        return;
    }
    // The name is taken now because another view may be active by the time the frame is drawn.
    const char *name = _navigator->activeView()->metaObject()->className();
    connect(
        window(), &QQuickWindow::frameSwapped, this, [name] { qCInfo(lc) << "Drew" << name; },
        Qt::SingleShotConnection);
}

QQuickItem *ViewStage::pageOf(View &view)
{
    if (const auto kept = _pages.find(&view); kept != _pages.end())
        return kept->second.get();

    // Keeps the QML garbage collector from deleting the view that is handed to the layout.
    QQmlEngine::setObjectOwnership(&view, QQmlEngine::CppOwnership);
    QQmlComponent layout(qmlEngine(this), layoutUrlOf(*view.metaObject()));
    // Creation is split in two so that the properties and the size are in place before
    // completeCreate() finishes the bindings and runs the completion handlers.
    std::unique_ptr<QObject> page(layout.isReady() ? layout.beginCreate(qmlEngine(this)->rootContext()) : nullptr);
    if (page) {
        QVariantMap properties{{u"host"_s, QVariant::fromValue(&view)}, {u"parent"_s, QVariant::fromValue(this)}};
        if (page->metaObject()->indexOfProperty("view") >= 0)
            properties.insert(u"view"_s, QVariant::fromValue(&view));
        layout.setInitialProperties(page.get(), properties);
        if (auto *item = qobject_cast<QQuickItem *>(page.get()))
            item->setSize(size());
        layout.completeCreate();
    }
    if (layout.isError() || !qobject_cast<QQuickItem *>(page.get())) {
        qmlWarning(this) << "No layout for " << view.metaObject()->className() << ": " << layout.errorString();
        return nullptr;
    }
    // This is the QObject parent; the "parent" property above is the visual one. _pages still
    // deletes the page first, as members go before the base class deletes its children.
    page->setParent(this);
    return _pages.emplace(&view, static_cast<QQuickItem *>(page.release())).first->second.get();
}

void ViewStage::arrange(qreal progress)
{
    if (!_entering || !_leaving)
        return;
    if (_transition == Transition::CrossFade) {
        _entering->setOpacity(progress);
    } else if (_transition == Transition::SlideLeft) {
        // With a width of 400 and a progress of 0.5, the new page is at 200 and the old one at
        // -50.
        _entering->setX(qRound(width() * (1 - progress)));
        _leaving->setX(qRound(-width() * PARALLAX * progress));
    } else {
        _entering->setX(qRound(-width() * PARALLAX * (1 - progress)));
        _leaving->setX(qRound(width() * progress));
    }
}

void ViewStage::onTransitionEnd()
{
    _animation.stop();
    setFiltersChildMouseEvents(false);
    if (_leaving && _leaving != _entering)
        _leaving->setVisible(false);
    _leaving = nullptr;
    if (_entering) {
        // A page that slid away earlier still has its old offset, and a transition may end before
        // its last step.
        _entering->setX(0);
        _entering->setOpacity(1);
        if (auto *page = qobject_cast<ViewPage *>(_entering))
            page->giveFocusBack();
    }
}

void ViewStage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Hidden pages are resized too, so they fit when they are shown again.
    for (const auto &[view, page] : _pages)
        page->setSize(newGeometry.size());
}

bool ViewStage::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    // The second tap of a double tap must hit neither the page that goes nor the one that comes.
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
}

} // namespace ui
