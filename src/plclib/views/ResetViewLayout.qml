// Shows the question whether an adapter is to be reset.
import QtQuick
import Tamberu.Plc
import Tamberu.Ui

BaseStatesViewLayout {
    id: root

    required property ResetView view

    title: Texts.get("views.PLC.ResetView.title")
    centerContent: true
    bottomActionContent: BarCancelApply {
        applyPurpose: "Reset"
        applyEnabled: !root.view.waiting
    }

    AdapterQuestion {
        adapter: root.view.adapter
        sideBySide: root.landscape && root.height < 480
        question: Texts.get("views.PLC.ResetView.question", [adapter.caption])
        explanation: Texts.get("views.PLC.ResetView.explanation")
    }
}
