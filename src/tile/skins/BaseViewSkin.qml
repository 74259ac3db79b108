// A screen on a plain ground.
import Tamberu.Ui

ViewLayout {
    backgroundColor: Theme.surface
}
