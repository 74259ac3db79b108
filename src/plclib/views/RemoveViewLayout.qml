// Shows the question whether a remote adapter is to leave the network.
import QtQuick
import Tamberu.Plc
import Tamberu.Tile
import Tamberu.Ui

BaseViewSkin2 {
    id: root

    required property RemoveView view

    title: Texts.get("views.PLC.RemoveView.title")
    bottomActionContent: BarCancelApply {
        applyPurpose: "Remove"
        applyEnabled: !root.view.waitingToApplyParameters
    }

    AdapterQuestion {
        anchors.centerIn: parent
        width: Math.min(Theme.formWidth, parent.width - 2 * Theme.margin)
        adapter: root.view.adapter
        sideBySide: root.landscape && root.height < 480
        question: Texts.get("views.PLC.RemoveView.question", [adapter.caption])
        explanation: Texts.get("views.PLC.RemoveView.explanation")
    }

    StatusOverlay {
        anchors.fill: parent
        visible: busy
        busy: root.view.waitingToApplyParameters
    }
}
