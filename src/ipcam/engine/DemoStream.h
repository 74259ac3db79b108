// Downloads the picture stream of a demo camera, and opens it again whenever the server ends it.
#pragma once

#include "platform/HttpCall.h"
#include "platform/Timer.h"

#include <QPointer>

namespace zcloud {
class ZCloudModel;
}

namespace ipcam {

class JpgBuilder;

/// After an error or a refusal the stream stays closed.
class DemoStream : public QObject
{
    Q_OBJECT

public:
    /// So that a server which ends every answer at once is not asked in a tight loop.
    static constexpr std::chrono::milliseconds REOPEN_DELAY{500};

    explicit DemoStream(JpgBuilder &builder);

    void setCredentials(zcloud::ZCloudModel *account);

    /// Replaces the stream that is open.
    void connectToStreamCam(const QUrl &url);
    void close();

signals:
    void dataArrived();

private:
    void start();
    void onStreamProgress(const QByteArray &data);
    void onStreamComplete(const platform::HttpResponse &response);

    JpgBuilder &_builder;
    QPointer<zcloud::ZCloudModel> _account;
    platform::HttpRequest _request;
    std::unique_ptr<platform::HttpCall> _call;
    platform::Timer _reopen{REOPEN_DELAY, 1};
};

} // namespace ipcam
