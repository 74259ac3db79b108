// The field for an adapter's security ID: it writes capitals, and puts the dashes of XXXX-XXXX-XXXX-XXXX by itself.
#pragma once

#include "plclib/components/TUITextInput.h"

namespace plclib {

class TUISecuIDTextInput final : public TUITextInput
{
    Q_OBJECT

public:
    static constexpr int SECUID_LENGTH = 19;

    explicit TUISecuIDTextInput(QObject *parent = nullptr);

    static bool isSeperatorPosition(qsizetype position) { return position == 4 || position == 9 || position == 14; }

protected:
    QString format(const QString &text) const override;
};

} // namespace plclib
