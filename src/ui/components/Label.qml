// Running text. It is always plain, since much of what is shown comes from devices or the cloud.
import QtQuick
import QtQuick.Layouts

Text {
    Layout.fillWidth: true
    color: Theme.ink
    font: Theme.bodyFont
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
