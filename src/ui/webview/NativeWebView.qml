// The native web view behind a ui::WebViewInternal. Only a Loader may name this file: the import starts WebEngine.
import QtQuick
import QtWebEngine
import Tamberu.Ui

WebEngineView {
    id: root

    required property WebViewInternal web

    activeFocusOnTab: true
    settings.localContentCanAccessFileUrls: false
    // Only so do such addresses reach mayNavigate(), which tells the listeners and then refuses them all.
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    settings.errorPageEnabled: false

    onNavigationRequested: request => {
        if (!web.mayNavigate(request.url, request.isMainFrame))
            request.reject()
    }
    onNewWindowRequested: request => {
        if (request.userInitiated)
            web.openInPlace(request.requestedUrl)
    }
    onLoadingChanged: load => web.reportLoad(load.status, load.errorCode, load.errorDomain, load.url, load.errorString)
    onRenderProcessTerminated: (status, exitCode) => web.reportError(url, exitCode, Texts.get("webview.crashed"))
    onUrlChanged: web.reportLocation(url)
    onActiveFocusChanged: activeFocus ? web?.focusIn() : web?.focusOut()
    onContextMenuRequested: request => request.accepted = true
    onJavaScriptDialogRequested: request => {
        request.accepted = true
        web.dialog.open(request)
    }
    // In the application's look. The engine's own handles come from its optional controls module; where that is
    // missing, the first long press on text crashes the engine.
    touchHandleDelegate: SelectionHandle {}

    Component.onCompleted: {
        web.attach()
        // Only now: the focus would arrive before `web` does.
        focus = true
    }
    Component.onDestruction: web?.dispose()

    PageDialogLayout {
        dialog: root.web.dialog
        // The popup would leave the keys to nobody.
        onClosed: root.forceActiveFocus()
    }

    Connections {
        target: root.web
        function onUrlRequested(url: url) { root.url = url }
        function onHtmlRequested(html: string) { root.loadHtml(html) }
        function onScriptRequested(script: string, world: int) {
            root.runJavaScript(script, world, result => root.web?.reportScript(result))
        }
    }
}
