// Lets the user choose a picture file.
#pragma once

#include "platform/Singleton.h"

#include <QObject>

namespace platform {

/// Shows the desktop's own dialog. The platform layer draws nothing and knows no texts, so the words, and a dialog for
/// desktops that have none, are handed in from above.
class PictureChooser : public QObject, public Singleton<PictureChooser>
{
    Q_OBJECT

public:
    struct Texts
    {
        QString title;
        /// What the list of file types is called.
        QString pictures;
    };

    static std::unique_ptr<PictureChooser> createInstance();

    void setTexts(const Texts &texts) { _texts = texts; }
    /// The dialog reports through finish().
    void setFallback(std::function<void()> openDialog) { _fallback = std::move(openDialog); }

    /// Ends in chosen().
    virtual void choose() = 0;
    void finish(const QString &path) { emit chosen(path); }

signals:
    /// The path is empty when the user has cancelled.
    void chosen(const QString &path);

protected:
    Texts _texts;
    std::function<void()> _fallback;
};

} // namespace platform
