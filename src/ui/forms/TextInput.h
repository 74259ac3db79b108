// A one-line text field.
#pragma once

#include "ui/forms/FormField.h"

namespace ui {

class TextInput : public ui::FormField
{
    Q_OBJECT
    // QtQuick has a TextInput of its own.
    QML_NAMED_ELEMENT(TextInputField)
    QML_UNCREATABLE("A screen makes its fields")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(bool displayAsPassword READ displayAsPassword WRITE setDisplayAsPassword NOTIFY displayAsPasswordChanged)
    Q_PROPERTY(int inputMethodHints READ inputMethodHints NOTIFY inputMethodHintsChanged)

public:
    enum class SoftKeyboardType { Default, Email, Number, Punctuation, Url, Capitals };

    explicit TextInput(QObject *parent = nullptr);

    QString text() const { return _text; }
    /// Bound neither by maxChars() nor by restrict(), which only limit the user.
    void setText(const QString &text);
    /// The hint in the empty field.
    QString prompt() const { return _prompt; }
    void setPrompt(const QString &prompt);
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool masked);

    /// 0 sets no limit.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int maxChars) { _maxChars = maxChars; }
    /// The characters that can be typed, as the inside of a regular expression's brackets: "A-Za-z0-9\\-", "^<>".
    /// The empty text allows all.
    QString restrict() const { return _restrict; }
    void setRestrict(const QString &characters) { _restrict = characters; }

    SoftKeyboardType softKeyboardType() const { return _softKeyboardType; }
    void setSoftKeyboardType(SoftKeyboardType type);
    /// What the field asks for. The application's skin overrules it: names and passwords are never corrected.
    bool autoCorrect() const { return _autoCorrect; }
    void setAutoCorrect(bool autoCorrect);
    int inputMethodHints() const;

    void selectAll() { emit selectAllRequested(); }

    /// For the layout: the user pressed the return key in the field. False when nothing listens to enter(), so that
    /// the key goes on to the screen's default button.
    Q_INVOKABLE bool pressEnter();

    /// For the layout: the user made the text `edited` and has the cursor at `cursor`. Takes what the limits allow of
    /// the new characters and tells where the cursor belongs.
    Q_INVOKABLE int edit(const QString &edited, int cursor);

signals:
    void textChanged();
    void promptChanged();
    void displayAsPasswordChanged();
    void inputMethodHintsChanged();

    /// The user pressed the return key.
    void enter();

    /// For the layout.
    void selectAllRequested();

protected:
    /// The form in which the field holds a text, whether it was typed or set.
    virtual QString format(const QString &text) const { return text; }

private:
    QString admitted(QString typed, qsizetype keptLength) const;

    QString _text;
    QString _prompt;
    QString _restrict;
    int _maxChars = 0;
    SoftKeyboardType _softKeyboardType = SoftKeyboardType::Default;
    bool _displayAsPassword = false;
    bool _autoCorrect = true;
};

} // namespace ui
