// The state of a tile's button, and the long press that switches the dashboard into delete mode.
#pragma once

#include "common/utils/SuspendTimer.h"

#include <QtQml/qqmlregistration.h>

namespace tile {

/// It outlives the screens that show it, as `TileObjectSkin { host: button }`.
class FXGIconButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool deleteState READ deleteState NOTIFY deleteStateChanged)
    Q_PROPERTY(bool allowDeleteState MEMBER allowDeleteState)

public:
    static constexpr std::chrono::milliseconds LONG_PRESS{1500};

    explicit FXGIconButton(QObject *parent = nullptr);

    QString label() const { return _label; }
    void setLabel(const QString &label);
    /// Selects the icon in the style sheet.
    QString styleName() const { return _styleName; }
    void setStyleName(const QString &styleName);
    /// A hidden button keeps its cell and marks its tile for removal.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible);
    bool deleteState() const { return _deleteState; }
    void setDeleteState(bool on);

    /// For the skin: whether the pointer is down and over the button.
    Q_INVOKABLE void setHeld(bool held);
    /// For the skin: what the keyboard has in place of a long press. No click follows it.
    Q_INVOKABLE void pressDeleteKey();

    bool allowDeleteState = true;
    /// In delete state: the click that ended the long press has been swallowed.
    bool firstClickSkipped = false;

signals:
    void clicked();
    void enterDeleteState();
    void labelChanged();
    void styleNameChanged();
    void visibleChanged();
    void deleteStateChanged();

private:
    void longPressHandler();

    common::SuspendTimer _longPress{LONG_PRESS, 1};
    QString _label;
    QString _styleName;
    bool _visible = true;
    bool _deleteState = false;
};

} // namespace tile
