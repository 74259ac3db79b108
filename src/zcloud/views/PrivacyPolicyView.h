// Shows the privacy policy that is installed with the application, in the user's language.
#pragma once

#include "ui/views/BaseStatesView.h"
#include "ui/webview/WebView.h"

namespace zcloud {

class PrivacyPolicyView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(ui::WebView *webView MEMBER _webView CONSTANT)
    /// The policy as HTML, where there is no native web view.
    Q_PROPERTY(QString plainText MEMBER _plainText NOTIFY plainTextChanged)

public:
    PrivacyPolicyView();

signals:
    void plainTextChanged();

protected:
    void onViewActivate() override;
    /// It is read in the middle of filling in a form.
    bool keepsCoveredView() const override { return true; }

private:
    ui::WebView *_webView = new ui::WebView(this);
    QString _plainText;
};

} // namespace zcloud
