// Warns that the local adapter's firmware may not pass a change on to every adapter.
import Tamberu.Ui

ErrorBanner {
    objectName: "hg_buggedFirmware"
    text: Texts.get("views.PLC.buggedFirmware")
}
