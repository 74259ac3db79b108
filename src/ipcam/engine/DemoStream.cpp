/*
 * Feeds the body of a streamed HTTP response to the picture builder piece by piece.
 * connectToStreamCam() prepares the request once, and start() uses it for the first call and for
 * each reopening. A response that ends well starts the reopen timer, whose tick leads back to
 * start(); a failed one leaves the stream closed.
 */
#include "ipcam/engine/DemoStream.h"

#include "ipcam/engine/CamLink.h"
#include "ipcam/stream/JpgBuilder.h"
#include "zcloud/CloudOrigins.h"
#include "zcloud/model/ZCloudModel.h"

using platform::HttpCall;
using platform::HttpRequest;

namespace ipcam {

DemoStream::DemoStream(JpgBuilder &builder) : _builder(builder)
{
    connect(&_reopen, &platform::Timer::tick, this, &DemoStream::start);
}

void DemoStream::setCredentials(zcloud::ZCloudModel *account)
{
    _account = account;
}

void DemoStream::connectToStreamCam(const QUrl &url)
{
    // The address comes from outside. A stream that may not have the credentials is tried as a public one.
    _request = {.url = url, .redirects = HttpRequest::Redirects::SameOrigin, .streamed = true};
    // The request has just been built anew, so no login from an earlier stream is left in it. A
    // missing account, empty credentials or an origin that may not receive them leaves the header
    // out.
    if (_account && !_account->authIsEmpty() && zcloud::CloudOrigins::mayReceiveCredentials(url)) {
        const QString login = _account->userId() + u':' + _account->password();
        _request.headers.append({"Authorization", "Basic " + login.toUtf8().toBase64()});
    }
    start();
}

void DemoStream::close()
{
    // Without this, a stream closed just after its response ended would open again half a second
    // later.
    _reopen.stop();
    _call.reset();
    _builder.resetStream();
}

void DemoStream::start()
{
    close();
    _call = std::make_unique<HttpCall>(_request);
    connect(_call.get(), &HttpCall::dataReceived, this, &DemoStream::onStreamProgress);
    connect(_call.get(), &HttpCall::finished, this, &DemoStream::onStreamComplete);
}

void DemoStream::onStreamProgress(const QByteArray &data)
{
    emit dataArrived();
    _builder.processStream(data);
}

void DemoStream::onStreamComplete(const platform::HttpResponse &response)
{
    // The timer is set before the flush below, so that a close() made on receiving the last
    // picture also cancels the reopening.
    if (response.isOk())
        _reopen.restart();
    else
        qCDebug(lcEngine) << "The stream has failed with status" << response.status << response.errorText;
    // Last, because whoever gets a picture may close the stream.
    _builder.flushStream();
}

} // namespace ipcam
