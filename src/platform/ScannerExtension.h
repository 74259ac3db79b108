// The native side of the barcode scanner.
#pragma once

#include "platform/Extension.h"

#include <QObject>

namespace platform {

class ScannerExtension : public QObject, public Extension<ScannerExtension>
{
    Q_OBJECT

public:
    static constexpr auto ID = "de.zumrak.nativeextensions.barcodescanner";
    /// Stands before the content of a DataMatrix code.
    static constexpr QStringView DATAMATRIX_TAG = u"[DATAMATRIX]";

    static std::unique_ptr<ScannerExtension> createInstance();

    virtual bool isSupported() const = 0;
    virtual void openScanDialog() = 0;

signals:
    /// The code "status" has the scanned text as its level. Other codes are no result.
    void status(const QString &code, const QString &level);
};

} // namespace platform
