#include "ui/webview/PageDialog.h"

#include "platform/LifeCycle.h"

#include "platform/Clock.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QUrl>

using platform::LifeCycle;

namespace ui {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.webview.PageDialog")

/// A page that asks again as soon as it is answered, time after time, would hold the user under its dialogs.
constexpr std::chrono::seconds AT_ONCE{1};
/// So many questions in a row, each at once after the one before, and the next ones are refused unseen.
constexpr int MAX_QUESTIONS_AT_ONCE = 3;

/// At most that many characters, never half of one.
QString cut(QString text, qsizetype limit)
{
    if (text.size() > limit)
        text.truncate(text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit);
    return text;
}

/// Shown, so what is cut is marked.
QString shortened(const QString &text, qsizetype limit)
{
    return text.size() > limit ? cut(text, limit - 1) + u'…' : text;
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
    const auto now = platform::Clock::current().elapsed();
    const bool atOnce = _lastAnswer && now - *_lastAnswer < AT_ONCE;
    _questionsAtOnce = atOnce ? _questionsAtOnce + 1 : 0;
    if (_questionsAtOnce >= MAX_QUESTIONS_AT_ONCE) {
        qCWarning(lc) << "Refused a dialog of a page that asks again at once";
        _lastAnswer = now;
        answer(request, "dialogReject");
        return;
    }
    QQmlEngine::setObjectOwnership(request, QQmlEngine::CppOwnership);
    _request = request;
    _kind = static_cast<Kind>(request->property("type").toInt());
    _message = shortened(request->property("message").toString(), MESSAGE_LIMIT);
    _host = request->property("securityOrigin").toUrl().host();
    _answer.setText(cut(request->property("defaultText").toString(), ANSWER_LIMIT));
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
    _lastAnswer = platform::Clock::current().elapsed();
    if (QObject *request = std::exchange(_request, nullptr)) {
        if (!accepted)
            answer(request, "dialogReject");
        else if (_kind == Kind::Prompt)
            answer(request, "dialogAccept", _answer.text());
        else
            answer(request, "dialogAccept");
        request->deleteLater();
    }
    emit isOpenChanged();
}

void PageDialog::answer(QObject *request, const char *method, const std::optional<QString> &text)
{
    const bool answered = text ? QMetaObject::invokeMethod(request, method, Q_ARG(QString, *text))
                               : QMetaObject::invokeMethod(request, method);
    // The page's script would wait for good.
    if (!answered)
        qCCritical(lc) << "The web engine took no" << method;
}

} // namespace ui
