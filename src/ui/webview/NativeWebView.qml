// The native web view behind a ui::WebViewInternal. Only a Loader may name this file: the import starts WebEngine.
import QtQuick
import QtWebEngine
import Tamberu.Ui

WebEngineView {
    id: root

    required property WebViewInternal web

    // Chromium's number for a load that was called off.
    readonly property int aborted: -3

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
    onLoadingChanged: load => {
        // The engine may end a load as failed with no error at all, as it does now and then for one that follows at
        // once on a navigation that it was told to refuse. The page has come all the same.
        if (load.status === WebEngineView.LoadSucceededStatus
                || (load.status === WebEngineView.LoadFailedStatus && load.errorDomain === WebEngineView.NoErrorDomain))
            web.complete()
        else if (load.status === WebEngineView.LoadStoppedStatus || load.errorCode === aborted)
            web.reportCancelled()
        else if (load.status === WebEngineView.LoadFailedStatus)
            web.reportError(load.url, Math.abs(load.errorCode), load.errorString)
    }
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
    }
}
