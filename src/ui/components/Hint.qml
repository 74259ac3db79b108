// Smaller, quieter text that explains something.
import QtQuick

Label {
    color: Theme.muted
    font: Theme.smallFont
    lineHeight: 1.15
}
