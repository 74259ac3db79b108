/*
 * Turns the scanner extension's status signals into parsed ScannerResultEvents. The connection is
 * made in the constructor, and openBarcodeScanDialog() does not create the instance, so
 * getInstance() must have run before a result arrives or nobody here hears it.
 */
#include "nativeextensions/barcodescanner/BarcodeScanner.h"

#include "platform/ScannerExtension.h"

namespace nativeextensions {

using platform::ScannerExtension;

BarcodeScanner::BarcodeScanner()
{
    const ScannerExtension *context = ScannerExtension::context();
    if (!context)
        throw std::runtime_error("cannot create barcode scanner context");
    connect(context, &ScannerExtension::status, this, [this](const QString &code, const QString &level) {
        // Under this code the level carries the scanned text; other codes are dropped.
        if (code == u"status")
            emit scannerResult(ScannerResultEvent(level));
    });
}

bool BarcodeScanner::isSupported()
{
    const ScannerExtension *context = ScannerExtension::context();
    return context && context->isSupported();
}

void BarcodeScanner::openBarcodeScanDialog()
{
    if (ScannerExtension *context = ScannerExtension::context())
        context->openScanDialog();
}

} // namespace nativeextensions
