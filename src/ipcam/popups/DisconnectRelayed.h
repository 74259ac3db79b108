// Asks whether a long relayed connection is to go on. No answer within a minute is a No.
#pragma once

#include "common/utils/SuspendTimer.h"
#include "tile/popups/PopupBase.h"

namespace ipcam {

class DisconnectRelayed : public tile::PopupBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DisconnectRelayed(QObject *parent = nullptr);

    Q_INVOKABLE void stay();
    Q_INVOKABLE void leave();

protected:
    void handlerPopupOpen() override { _inputTimer.restart(); }
    void handlerRemovedFromStage() override { _inputTimer.stop(); }

private:
    common::SuspendTimer _inputTimer{std::chrono::minutes(1), 1};
};

} // namespace ipcam
