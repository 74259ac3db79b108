// The root item of every screen's layout: it hands its size and the buttons' bubbling events to the screen.
#pragma once

#include "ui/navigation/View.h"

#include <QQuickItem>

namespace ui {

class ViewPage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The screen, for the shared layouts. A screen's own layout declares `required property <its class> view`.
    Q_PROPERTY(ui::View *host READ host WRITE setHost NOTIFY hostChanged REQUIRED)

public:
    explicit ViewPage(QQuickItem *parent = nullptr);

    View *host() const { return _host; }
    void setHost(View *host);

signals:
    void hostChanged();
    void applyClicked();
    void cancelClicked();
    void closeClicked();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    View *_host = nullptr;
};

} // namespace ui
