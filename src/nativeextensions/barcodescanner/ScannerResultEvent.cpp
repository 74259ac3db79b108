/*
 * Strips the tag from a scanned text and assigns its fields by position; a text that does not fit
 * leaves earlier values as they were.
 */
#include "nativeextensions/barcodescanner/ScannerResultEvent.h"

#include "platform/ScannerExtension.h"

namespace nativeextensions {

void ScannerResultEvent::setEncodedString(const QString &scanned)
{
    constexpr QStringView TAG = platform::ScannerExtension::DATAMATRIX_TAG;
    if (!scanned.startsWith(TAG) || !scanned.contains(u';'))
        return;
    _encodedString = scanned.sliced(TAG.size());

    // Empty fields count, since split() keeps them: "a;;;;;" also has six.
    const QStringList fields = _encodedString.split(u';');
    if (fields.size() != 6)
        return;
    serialNumber = fields[0];
    camID = fields[1];
    setCamPassword(fields[2]);
    creationDate = fields[3];
    manufacturer = fields[4];
    MTNumber = fields[5];
}

} // namespace nativeextensions
