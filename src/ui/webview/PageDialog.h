// What a web page asks of the user (an alert, a confirmation, a prompt, whether to leave it), in the application's
// own look in place of the web engine's dialogs.
#pragma once

#include "ui/forms/TextInput.h"

#include <QPointer>

#include <chrono>
#include <optional>

namespace ui {

/// The native view hands each of the engine's requests to open(); PageDialogLayout.qml shows it while isOpen. Every
/// request is answered exactly once: by the buttons, by the back key, or with a rejection when it is given up.
class PageDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a WebViewInternal")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(Kind kind READ kind NOTIFY isOpenChanged)
    Q_PROPERTY(QString message READ message NOTIFY isOpenChanged)
    /// Of the page that asks; empty for a page text and for the application's own pages.
    Q_PROPERTY(QString host READ host NOTIFY isOpenChanged)
    /// What a prompt answers, filled with the page's suggestion.
    Q_PROPERTY(ui::TextInput *answer READ answer CONSTANT)

public:
    /// In the order of the engine's dialog types.
    enum class Kind { Alert, Confirm, Prompt, Leave };
    Q_ENUM(Kind)

    /// A page may pass any amount of text; more than this is no message that anybody reads in a dialog.
    static constexpr qsizetype MESSAGE_LIMIT = 2000;
    /// Of the prompt's suggestion and of what can be typed into it.
    static constexpr qsizetype ANSWER_LIMIT = 1000;

    explicit PageDialog(QObject *parent = nullptr);
    ~PageDialog() override;

    bool isOpen() const { return _isOpen; }
    Kind kind() const { return _kind; }
    QString message() const { return _message; }
    QString host() const { return _host; }
    TextInput *answer() { return &_answer; }

    /// Takes over one of the engine's dialog requests, which the caller has accepted. One still open is rejected.
    Q_INVOKABLE void open(QObject *request);
    /// OK, Yes or Close; a prompt answers with the field's text.
    Q_INVOKABLE void accept() { finish(true); }
    /// Cancel, No or the back key.
    Q_INVOKABLE void reject();
    /// Rejects what the page asks because it goes away or loads anew.
    void dismiss() { finish(false); }

signals:
    void isOpenChanged();
    /// The user chose to stay on the page, whose load has been called off.
    void leaveRefused();

private:
    void finish(bool accepted);
    static void answer(QObject *request, const char *method, const std::optional<QString> &text = std::nullopt);

    /// The engine's request. The engine leaves it to the garbage collector, which must not take it while it waits.
    QPointer<QObject> _request;
    bool _isOpen = false;
    Kind _kind = Kind::Alert;
    QString _message;
    QString _host;
    TextInput _answer;
    /// On the scale of the platform clock's elapsed time.
    std::optional<std::chrono::milliseconds> _lastAnswer;
    int _questionsAtOnce = 0;
};

} // namespace ui
