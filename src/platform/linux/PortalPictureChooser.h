// Chooses a picture through the desktop portal, or with the fallback where no portal answers.
#pragma once

#include "platform/PictureChooser.h"

#include <QDBusMessage>

namespace platform {

class PortalPictureChooser : public PictureChooser
{
    Q_OBJECT

public:
    void choose() override;

private slots:
    void onResponse(uint outcome, const QVariantMap &results, const QDBusMessage &message);

private:
    void fallBack();

    /// Ends the path of the request whose answer is awaited; empty until the first one.
    QString _token;
};

} // namespace platform
