// A screen that is all picture: black, and dimmed while it is disabled.
import Tamberu.Ui

BaseViewLayout {
    backgroundColor: Theme.black
    disabledColor: Theme.scrim
}
