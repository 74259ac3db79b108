// Shows a gateway's card: the picture above the texts, or beside them where the page is low and wide enough. A low page
// shortens the texts, and leaves the picture out where there is no room left for it.
import QtQuick
import QtQuick.Layouts
import Tamberu.Domvari
import Tamberu.Ui

Item {
    id: root

    required property DomvariCarouselItemRenderer modelData
    property int sideRoom
    property int footRoom

    readonly property DomvariCarouselItemRenderer card: modelData
    readonly property bool low: width > height && height < 480
    readonly property bool beside: low && width - 2 * sideRoom >= 400
    // On a low page an error takes the place of the address and the status.
    readonly property bool showsDetails: !low || card.errorString === ""
    readonly property var badges: ({
        [DomvariCarouselItemRenderer.Unknown]: { "icon": "normal_40x40/Help", "color": Theme.muted },
        [DomvariCarouselItemRenderer.Local]: { "icon": "extra/WiFi", "color": Theme.success },
        [DomvariCarouselItemRenderer.Remote]: { "icon": "extra/Cloud", "color": Theme.success },
        [DomvariCarouselItemRenderer.Offline]: { "icon": "extra/Offline", "color": Theme.danger },
        [DomvariCarouselItemRenderer.Update]: { "icon": "normal_40x40/FirmwareUpdates", "color": Theme.warning },
        [DomvariCarouselItemRenderer.Maintenance]: { "icon": "extra/Maintenance", "color": Theme.warning },
        [DomvariCarouselItemRenderer.Locked]: { "icon": "extra/Lock", "color": Theme.warning }
    })

    // Where even the short texts are higher than the page, as in the smallest window with a note above, they scroll.
    Scroller {
        id: scroller
        x: root.sideRoom
        width: root.width - 2 * root.sideRoom
        height: root.height - root.footRoom + Theme.grid
        contentHeight: Math.max(height, grid.implicitHeight)

        GridLayout {
            id: grid
            x: Math.round((scroller.width - width) / 2)
            y: Math.round((scroller.contentHeight - height) / 2)
            width: Math.min(scroller.width, root.beside ? Theme.formWidth : 360)
            columns: root.beside ? 2 : 1
            columnSpacing: 3 * Theme.grid
            rowSpacing: Theme.grid

            DeviceImage {
                readonly property real room: scroller.height - 4 * Theme.grid - (root.beside ? 0 : texts.implicitHeight)

                objectName: "gatewayPicture"
                Layout.alignment: Qt.AlignCenter
                Layout.preferredHeight: Math.max(0, Math.min(room, drawingSize.height))
                Layout.preferredWidth: Layout.preferredHeight * drawingSize.width / drawingSize.height
                visible: Layout.preferredHeight >= 64
                image: "gateway"
                lit: root.card.statusLightsOn
                opacity: root.card.deviceEnabled ? 1 : Theme.disabledOpacity

                TapHandler {
                    onTapped: root.card.open()
                }
            }

            ColumnLayout {
                id: texts
                Layout.fillWidth: true
                Layout.fillHeight: false
                spacing: root.low ? Theme.grid : 12

                ColumnLayout {
                    spacing: 2

                    Heading {
                        objectName: "gatewayName"
                        text: root.card.name
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: root.low ? 1 : 2
                        elide: Text.ElideRight
                    }

                    Hint {
                        visible: text !== "" && root.showsDetails
                        text: root.low ? root.card.place.replace("\n", ", ") : root.card.place
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: root.low ? 1 : 3
                        elide: Text.ElideRight
                    }

                    Hint {
                        visible: root.card.mustDisplayID
                        text: Texts.get("views.DomvariItem.id", [root.card.gatewayId])
                        horizontalAlignment: Text.AlignHCenter
                    }
                }

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: implicitWidth
                    Layout.fillWidth: true
                    visible: root.showsDetails
                    implicitWidth: status.x + Math.ceil(status.implicitWidth) + Theme.margin
                    implicitHeight: Math.max(5 * Theme.grid, status.height + Theme.margin)
                    radius: 20
                    color: Theme.page

                    Icon {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 26
                        height: 26
                        name: root.badges[root.card.badge].icon
                        color: root.badges[root.card.badge].color
                    }

                    Label {
                        id: status
                        objectName: "gatewayStatus"
                        x: 42
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - Theme.margin
                        text: root.card.statusLine
                        font: Theme.smallFont
                    }
                }

                Label {
                    objectName: "gatewayError"
                    visible: text !== ""
                    text: root.card.errorString
                    color: Theme.danger
                    font: Theme.smallFont
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.role: Accessible.AlertMessage
                }

                // The status may be minutes old, so a gateway that seems unavailable can still be tried.
                FlatButtonSkin {
                    objectName: "openGateway"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.minimumWidth: 20 * Theme.grid
                    styleName: root.card.deviceEnabled ? "Primary" : "Outline"
                    text: Texts.get(root.card.deviceEnabled ? "views.DomvariItem.open" : "views.DomvariItem.try")
                    onClicked: root.card.open()
                }
            }
        }
    }
}
