// The ground of a module view's list.
import Tamberu.Ui

BaseViewLayout {
    backgroundColor: Theme.page
}
