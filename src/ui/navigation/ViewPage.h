// The root item of every screen's layout: it hands its size and the buttons' bubbling events to the screen, presses
// its default button on Enter, and keeps the keyboard focus on the page, where a page made anew gives it back.
#pragma once

#include "ui/navigation/FocusKeeper.h"
#include "ui/navigation/View.h"

#include <QQuickItem>

#include <memory>

namespace ui {

class ViewPage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The screen, for the shared layouts. A screen's own layout declares `required property <its class> view`.
    Q_PROPERTY(ui::View *host READ host WRITE setHost NOTIFY hostChanged REQUIRED)

public:
    explicit ViewPage(QQuickItem *parent = nullptr);
    ~ViewPage() override;

    View *host() const { return _host; }
    void setHost(View *host);

    /// Once the page is shown: while the user works by keys, the focus goes to the control where it was when the
    /// screen was covered, and not to the page's first one; to a control that is not there yet once it comes.
    void giveFocusBack();

    /// For the covers of the page's overlays.
    FocusKeeper *focusKeeper() const { return _focusKeeper.get(); }

signals:
    void hostChanged();
    void applyClicked();
    void cancelClicked();
    void closeClicked();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    /// Return and Enter come here when nothing that has the focus takes them: the field or button that has it, or
    /// a handler of the layout's.
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// The first shown and enabled button whose `isDefault` is set, as ButtonApply's is, and that no overlay covers.
    QQuickItem *defaultButton() const;

    View *_host = nullptr;
    /// Taken from the screen before the page's own items take the focus, which the screen then follows.
    std::optional<FocusPlace> _focusToGiveBack;
    std::unique_ptr<FocusKeeper> _focusKeeper;
};

} // namespace ui
