/*
 * Holds a field's text and filters what the user adds to it. The layout passes an edit to edit(),
 * which finds the new characters by comparison with the old text, lets admitted() strip and
 * shorten only those, formats the result and returns the cursor position.
 */
#include "ui/forms/TextInput.h"

#include "common/utils/Assign.h"

#include <QMetaMethod>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

Qt::InputMethodHints hintsFor(TextInput::SoftKeyboardType type)
{
    using enum TextInput::SoftKeyboardType;
    switch (type) {
    case Email:
        return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case Number:
        return Qt::ImhDigitsOnly;
    case Punctuation:
        return Qt::ImhPreferNumbers;
    case Url:
        return Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase;
    case Capitals:
        return Qt::ImhPreferUppercase;
    case Default:
        break;
    }
    return Qt::ImhNone;
}

} // namespace

TextInput::TextInput(QObject *parent) : FormField(parent) { }

void TextInput::setText(const QString &text)
{
    // Formatted first, because programSets() compares it with a value that the field held in its
    // formatted form.
    const QString formatted = format(text);
    if (programSets(formatted))
        common::assign(this, _text, formatted, &TextInput::textChanged);
}

void TextInput::setPrompt(const QString &prompt)
{
    common::assign(this, _prompt, prompt, &TextInput::promptChanged);
}

void TextInput::setDisplayAsPassword(bool masked)
{
    if (common::assign(this, _displayAsPassword, masked, &TextInput::displayAsPasswordChanged))
        emit inputMethodHintsChanged();
}

void TextInput::setSoftKeyboardType(SoftKeyboardType type)
{
    common::assign(this, _softKeyboardType, type, &TextInput::inputMethodHintsChanged);
}

void TextInput::setAutoCorrect(bool autoCorrect)
{
    common::assign(this, _autoCorrect, autoCorrect, &TextInput::inputMethodHintsChanged);
}

int TextInput::inputMethodHints() const
{
    Qt::InputMethodHints hints = hintsFor(_softKeyboardType);
    if (!_autoCorrect)
        hints |= Qt::ImhNoPredictiveText;
    if (_displayAsPassword)
        hints |= Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase;
    return hints.toInt();
}

int TextInput::edit(const QString &edited, int cursor)
{
    // What is new ends at the cursor and starts where the text first differs from the old one.
    const QString before = edited.left(cursor);
    const QString tail = edited.mid(cursor);
    // The old text without the unchanged tail. If "ab" becomes "abb" with the cursor at 2, the
    // tail is "b" and the old head "a", so the typed "b" counts as new and not as kept.
    const QString oldHead = _text.left(std::max<qsizetype>(0, _text.size() - tail.size()));
    const qsizetype kept = std::ranges::mismatch(before, oldHead).in1 - before.begin();
    const QString head = before.left(kept) + admitted(before.mid(kept), kept + tail.size());

    userSets();
    if (common::assign(this, _text, format(head + tail), &TextInput::textChanged))
        emit change();
    // If format() altered the text, the position in the edited one no longer applies, and the
    // cursor goes to the end.
    return static_cast<int>(_text == head + tail ? head.size() : _text.size());
}

QString TextInput::admitted(QString typed, qsizetype keptLength) const
{
    // Removes each character outside the brackets: with "0-9", "1a2" becomes "12". The option lets
    // the dot match line breaks too, so pasted ones are also removed.
    if (!_restrict.isEmpty())
        typed.remove(QRegularExpression(u"(?![%1])."_s.arg(_restrict), QRegularExpression::DotMatchesEverythingOption));
    if (_maxChars > 0 && keptLength + typed.size() > _maxChars) {
        // With a limit of 5 and 4 characters kept, "xy" becomes "x". A text set by the program may
        // already exceed the limit; the negative length then leaves nothing.
        typed.truncate(_maxChars - keptLength);
        // The cut may split a surrogate pair, and half a character must not stay behind.
        if (!typed.isEmpty() && typed.back().isHighSurrogate())
            typed.chop(1);
    }
    return typed;
}

bool TextInput::pressEnter()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&TextInput::enter)))
        return false;
    emit enter();
    return true;
}

} // namespace ui
