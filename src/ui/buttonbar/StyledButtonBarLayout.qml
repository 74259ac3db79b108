// Shows a ui::StyledButtonBar as a white panel of equally wide buttons.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

Card {
    id: root

    required property StyledButtonBar bar
    property real gap: Theme.grid + 1

    padding: Theme.grid / 2
    Accessible.role: Accessible.Grouping

    RowLayout {
        spacing: root.gap

        StyledToggleButtonFactory {
            bar: root.bar
            gap: root.gap
        }
    }
}
