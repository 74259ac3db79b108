// Opens the scanner for DataMatrix codes and reports what it has read.
#pragma once

#include "nativeextensions/barcodescanner/ScannerResultEvent.h"
#include "platform/Singleton.h"

#include <QObject>

namespace nativeextensions {

/// Ask isSupported() first: without the extension getInstance() throws.
class BarcodeScanner : public QObject, public platform::Singleton<BarcodeScanner>
{
    Q_OBJECT

public:
    static bool isSupported();

    /// The result arrives later; none does when the user cancels.
    static void openBarcodeScanDialog();

signals:
    void scannerResult(const nativeextensions::ScannerResultEvent &event);

private:
    friend Singleton;
    BarcodeScanner();
};

} // namespace nativeextensions
