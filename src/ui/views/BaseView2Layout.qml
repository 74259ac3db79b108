// The layout of a BaseView2: ViewLayout with a title of up to two lines.
import QtQuick
import QtQuick.Layouts
import Tamberu.Ui

ViewLayout {
    id: root

    state: landscape ? "landscape" : "portrait"
    title: (host as BaseView2).titleText || host.title

    titleContent: Label {
        objectName: "titleLabel"
        Layout.maximumHeight: 48
        text: root.title
        font: Theme.titleFont
        color: Theme.inverse
        style: Text.Sunken
        styleColor: Theme.black
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
    }

    states: [
        State { name: "portrait" },
        State { name: "landscape" }
    ]
}
