// A screen with a two-line title, on a ground that darkens towards the foot.
import QtQuick
import Tamberu.Ui

BaseView2Layout {
    backgroundGradient: Gradient {
        GradientStop { position: 0; color: Theme.surface }
        GradientStop { position: 1; color: Theme.page }
    }
}
