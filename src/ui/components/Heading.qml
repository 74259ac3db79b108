// The large text that says what a page is about.
import QtQuick

Label {
    font: Theme.headingFont
    Accessible.role: Accessible.Heading
}
