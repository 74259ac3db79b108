// The ground of the live view: black, and dimmed while a prompt is open.
import Tamberu.Tile
import Tamberu.Ui

BaseViewLayout {
    backgroundColor: Theme.black
    disabledColor: Theme.shadow
}
