#include "ui/webview/PageDialog.h"

#include "platform/LifeCycle.h"

#include <QQmlEngine>
#include <QUrl>

using platform::LifeCycle;

namespace ui {
namespace {

QString limited(QString text, qsizetype limit)
{
    if (text.size() > limit)
        text = text.first(limit - 1) + u'…';
    return text;
}

} // namespace

PageDialog::PageDialog(QObject *parent) : QObject(parent)
{
    _answer.setMaxChars(ANSWER_LIMIT);
    connect(&_answer, &TextInput::enter, this, &PageDialog::accept);
}

PageDialog::~PageDialog()
{
    dismiss();
}

void PageDialog::open(QObject *request)
{
    dismiss();
    QQmlEngine::setObjectOwnership(request, QQmlEngine::CppOwnership);
    _request = request;
    _kind = static_cast<Kind>(request->property("type").toInt());
    _message = limited(request->property("message").toString(), MESSAGE_LIMIT);
    _host = request->property("securityOrigin").toUrl().host();
    _answer.setText(limited(request->property("defaultText").toString(), ANSWER_LIMIT));
    LifeCycle::getInstance()->setBackHandler([this] { reject(); });
    _isOpen = true;
    emit isOpenChanged();
    if (_kind == Kind::Prompt) {
        _answer.setFocus();
        _answer.selectAll();
    }
}

void PageDialog::reject()
{
    const bool wasLeave = _isOpen && _kind == Kind::Leave;
    finish(false);
    // The engine says nothing of the load that it gives up.
    if (wasLeave)
        emit leaveRefused();
}

void PageDialog::finish(bool accepted)
{
    if (!std::exchange(_isOpen, false))
        return;
    if (LifeCycle *lifeCycle = LifeCycle::existingInstance())
        lifeCycle->setBackHandler({});
    if (QObject *request = std::exchange(_request, nullptr)) {
        if (!accepted)
            QMetaObject::invokeMethod(request, "dialogReject");
        else if (_kind == Kind::Prompt)
            QMetaObject::invokeMethod(request, "dialogAccept", Q_ARG(QString, _answer.text()));
        else
            QMetaObject::invokeMethod(request, "dialogAccept");
        request->deleteLater();
    }
    emit isOpenChanged();
}

} // namespace ui
