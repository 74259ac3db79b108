// The drawing of a camera.
import Tamberu.Ui

DeviceImage {
    defaultImage: "Peekbox.png"
    implicitWidth: 140
    implicitHeight: 182
}
