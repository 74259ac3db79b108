/*
 * Keeps a security ID in its dashed form, whatever dashes the input brings.
 */
#include "plclib/components/TUISecuIDTextInput.h"

#include "common/utils/Utils.h"

namespace plclib {

TUISecuIDTextInput::TUISecuIDTextInput(QObject *parent) : TUITextInput(parent)
{
    // Android's keyboards compose whole words, which a filter would cut up.
    if (!common::Utils::isAndroid())
        setRestrict("A-Za-z0-9\\-");
    setMaxChars(SECUID_LENGTH);
    setSoftKeyboardType(SoftKeyboardType::Capitals);
}

QString TUISecuIDTextInput::format(const QString &text) const
{
    QString formatted;
    // A dash is added just before the character that follows it, and typed dashes are dropped:
    // "ab12cd" becomes "AB12-CD", while "ab12" gets no dash yet.
    for (const QChar character : text.toUpper()) {
        if (isSeperatorPosition(formatted.size()))
            formatted.append(u'-');
        if (character != u'-')
            formatted.append(character);
    }
    return formatted.left(SECUID_LENGTH);
}

} // namespace plclib
