// What a device, the cloud or the web engine said of a failure, word for word: small, under the plain sentence that
// says what happened and what to do.
import QtQuick

Label {
    color: Theme.muted
    font: Theme.captionFont
    lineHeight: 1.15
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
