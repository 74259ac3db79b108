// Stands in for the system browser and remembers what it was asked to open.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace test {

class Browser : public QObject
{
    Q_OBJECT

public:
    Browser()
    {
        for (const char *scheme : SCHEMES)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }

    ~Browser() override
    {
        for (const char *scheme : SCHEMES)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }

    QList<QUrl> opened;

private:
    static constexpr const char *SCHEMES[] = {"http", "https", "file"};
};

} // namespace test
