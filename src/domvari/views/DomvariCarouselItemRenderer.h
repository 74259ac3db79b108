// The card of one gateway in the carousel: who it is, how it is, and whether it can be opened.
#pragma once

#include "domvari/events/DomvariModelEvent.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace domvari {

class DomvariGatewaysModel;

class DomvariCarouselItemRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The carousel makes its cards")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString place READ place NOTIFY changed)
    Q_PROPERTY(QString gatewayId READ gatewayId NOTIFY changed)
    Q_PROPERTY(bool mustDisplayID READ mustDisplayID NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
    Q_PROPERTY(Badge badge READ badge NOTIFY changed)
    Q_PROPERTY(bool deviceEnabled READ deviceEnabled NOTIFY changed)
    Q_PROPERTY(QString errorString READ errorString NOTIFY changed)
    Q_PROPERTY(bool statusLightsOn READ statusLightsOn NOTIFY changed)

public:
    /// The picture beside the status line.
    enum class Badge { Unknown, Local, Remote, Offline, Update, Maintenance, Locked };
    Q_ENUM(Badge)

    DomvariCarouselItemRenderer(std::shared_ptr<DomvariGatewayModel> gateway, const DomvariGatewaysModel &list,
                                QObject *parent = nullptr);

    const std::shared_ptr<DomvariGatewayModel> &gateway() const { return _gateway; }

    QString name() const;
    /// The postal address, on up to two lines.
    QString place() const;
    QString gatewayId() const;
    /// Another gateway's location has the same name.
    bool mustDisplayID() const;

    /// Why the gateway cannot be opened: empty when it can, a single blank while nothing is known of it.
    QString statusText() const { return _statusText; }
    /// The status text, or else how the gateway is reached.
    QString statusLine() const;
    Badge badge() const;
    bool deviceEnabled() const;
    QString errorString() const;
    /// Whether the gateway's drawing shows its status LEDs lit: only while they are on, and not while the card shows
    /// the gateway out of reach or offline.
    bool statusLightsOn() const;

    /// The cloud has told the gateway's status, or it was found on the local network.
    bool isStatusKnown() const;

    Q_INVOKABLE void open() { emit domvariModelEvent({DomvariModelEvent::Type::View, _gateway}); }

signals:
    void changed();
    /// After each status check that found isStatusKnown().
    void statusKnown();
    void domvariModelEvent(const domvari::DomvariModelEvent &event);

private:
    void checkStatus();
    bool isOutOfReach() const;

    std::shared_ptr<DomvariGatewayModel> _gateway;
    const DomvariGatewaysModel &_list;
    QString _statusText;
    Badge _statusBadge = Badge::Unknown;
};

} // namespace domvari
