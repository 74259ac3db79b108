// The base of the dashboard and of the device screens that need the network: it has the offline overlay.
#pragma once

#include "tile/components/OfflineMessage.h"
#include "ui/navigation/View.h"

#include <chrono>

namespace tile {

/// Its action bar is hidden unless a subclass shows it. An override of a life-cycle hook calls the base first.
class BaseView : public ui::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(tile::OfflineMessage *offlineMessage READ offlineMessage CONSTANT)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
    Q_PROPERTY(bool bottomActionContentVisible READ bottomActionContentVisible NOTIFY bottomActionContentVisibleChanged)

public:
    OfflineMessage *offlineMessage() { return &_offlineMessage; }
    /// What the overlay was last told.
    bool isOnline() const { return _isOnline; }

    bool bottomActionContentVisible() const { return _bottomActionContentVisible; }
    void setBottomActionContentVisible(bool visible);

    /// Such as "de.zumrak.plclib::PLCView".
    QString qualifiedClassName() const;

signals:
    void isOnlineChanged();
    void bottomActionContentVisibleChanged();

protected:
    BaseView();

    void onAddedToStage() override;
    void creationCompleteHandler() override;

    /// False shows the overlay and true hides it. Without a message it says that a connection is needed.
    virtual void configureMessageToDisplay(bool online, const QString &msg = {}, bool activated = false);
    /// The same with a message about something else than the connection.
    void configureMessageToDisplay(bool online, const QString &msg, bool activated, OfflineMessage::Cause cause);
    /// Shows the overlay; after the duration it shows the real state of the connection again.
    virtual void displayOfflineStatusMessageForAWhile(const QString &msg = {}, bool activated = false,
                                                      std::chrono::milliseconds duration = std::chrono::seconds(5));
    virtual void displayOfflineStatusMessage(bool online);
    virtual void goToHomeView();

    // A subclass sets these in its constructor.
    /// Only then is there an overlay.
    bool needActiveNetwork = false;
    /// The screen records itself as the last one shown.
    bool storeViewName = false;

private:
    OfflineMessage _offlineMessage{this};
    bool _isOnline = false;
    bool _bottomActionContentVisible = true;
};

} // namespace tile
