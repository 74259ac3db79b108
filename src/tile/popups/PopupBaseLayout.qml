// The modal panel of a PopupBase. Its children stand in a column.
import Tamberu.Ui
import Tamberu.Tile

ModalPopup {
    required property PopupBase popup

    visible: popup.isOpen
    maximumWidth: popup.maximumSize
    maximumContentHeight: popup.maximumSize
}
