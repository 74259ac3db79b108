// The shade over a list item that is being reordered.
import QtQuick
import Tamberu.Ui

Rectangle {
    color: Theme.shadow
    radius: Theme.radius
}
