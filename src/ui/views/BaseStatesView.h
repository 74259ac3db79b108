// The base of most screens: a busy flag, an information text and the device's layout state.
#pragma once

#include "ui/navigation/View.h"

namespace ui {

class FormField;

/// Its layout, BaseStatesViewLayout, has the content slots.
class BaseStatesView : public ui::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(bool waiting READ waiting WRITE setWaiting NOTIFY waitingChanged)
    Q_PROPERTY(QString infoText READ infoText WRITE setInfoText NOTIFY infoTextChanged)
    Q_PROPERTY(int contentPadding READ contentPadding WRITE setContentPadding NOTIFY contentPaddingChanged)
    Q_PROPERTY(int tabletWidth READ tabletWidth NOTIFY tabletWidthChanged)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)

public:
    /// While true a busy indicator covers the content. The bottom bar stays usable, so that the user can leave.
    bool waiting() const { return _waiting; }
    void setWaiting(bool waiting);
    /// A message over the content; beside the busy indicator it says what is being waited for.
    QString infoText() const { return _infoText; }
    void setInfoText(const QString &infoText);
    /// The room around the scrolling content, where more than the theme's margin is wanted.
    int contentPadding() const { return _contentPadding; }
    void setContentPadding(int padding);
    /// The width offered to a form: it follows the window on a desktop and holds for both orientations elsewhere.
    int tabletWidth() const { return _tabletWidth; }

    /// The layout state at the screen's creation, such as "portrait_phone_android".
    QString currentState() const { return _currentState; }
    /// Whether `group` ("landscape", "tablet", "ios", ...) is one of the three parts of currentState().
    Q_INVOKABLE bool isInStateGroup(const QString &group) const;

signals:
    void waitingChanged();
    void infoTextChanged();
    void contentPaddingChanged();
    void tabletWidthChanged();
    void currentStateChanged();

protected:
    BaseStatesView();

    void creationCompleteHandler() override;
    void onResizeEvent() override;

    /// Scrolls the form so that `field` is in sight.
    static void ensureElementIsVisible(FormField *field);
    /// Hiding takes the text away but leaves the busy flag alone.
    virtual void configureMessageToDisplay(bool show, const QString &text = {}, bool busy = false);

private:
    QString _infoText;
    QString _currentState;
    int _contentPadding = 0;
    int _tabletWidth = 0;
    bool _waiting = false;
};

} // namespace ui
