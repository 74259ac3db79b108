// The barcode scanner on Linux: it reads the code in a photo that the user chooses.

#include "platform/DataMatrix.h"
#include "platform/PictureChooser.h"
#include "platform/ScannerExtension.h"

#include <QThread>

namespace platform {
namespace {

/// A photo without a readable code is a scan of the empty text.
class LinuxScanner : public ScannerExtension
{
public:
    LinuxScanner() { connect(PictureChooser::getInstance(), &PictureChooser::chosen, this, &LinuxScanner::scan); }
    ~LinuxScanner() override { stopReading(); }

    bool isSupported() const override { return true; }
    void openScanDialog() override { PictureChooser::getInstance()->choose(); }

private:
    void scan(const QString &path)
    {
        if (path.isEmpty()) {
            emit status("cancelled", {});
            return;
        }
        stopReading();
        _reader.reset(QThread::create([this, path] {
            const auto content = readDataMatrix(path);
            if (QThread::currentThread()->isInterruptionRequested())
                return;
            const QString text = content ? DATAMATRIX_TAG.toString() + *content : QString();
            const auto report = [this, text] { emit status("status", text); };
            QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
        }));
        _reader->start();
    }

    void stopReading()
    {
        if (_reader) {
            _reader->requestInterruption();
            _reader->wait();
        }
    }

    std::unique_ptr<QThread> _reader;
};

} // namespace

std::unique_ptr<ScannerExtension> ScannerExtension::createInstance()
{
    return std::make_unique<LinuxScanner>();
}

} // namespace platform
