// What an account is good for, in three points.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Card {
    id: root

    // Shows only the headings.
    property bool brief

    spacing: brief ? Theme.grid : Theme.margin

    Repeater {
        model: [
            { icon: "zumrak_plain_40x40/Website", heading: "views.home.WhyRegisterView.away",
              text: "views.home.WhyRegisterView.away.text" },
            { icon: "normal_40x40/Refresh", heading: "views.home.WhyRegisterView.sync",
              text: "views.home.WhyRegisterView.sync.text" },
            { icon: "plain_40x40/PushNotification", heading: "views.home.WhyRegisterView.notifications",
              text: "views.home.WhyRegisterView.notifications.text" }
        ]

        RowLayout {
            id: point

            required property var modelData

            spacing: 1.5 * Theme.grid

            Icon {
                Layout.alignment: root.brief ? Qt.AlignVCenter : Qt.AlignTop
                Layout.preferredWidth: Theme.iconSize
                Layout.preferredHeight: Theme.iconSize
                name: point.modelData.icon
            }

            ColumnLayout {
                spacing: 2

                Label {
                    text: Texts.get(point.modelData.heading)
                    font: root.brief ? Theme.smallFont : Theme.strongFont
                }

                Hint {
                    visible: !root.brief
                    text: Texts.get(point.modelData.text)
                }
            }
        }
    }
}
