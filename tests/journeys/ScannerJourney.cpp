#include "journeys/Journey.h"

#include "nativeextensions/barcodescanner/BarcodeScanner.h"
#include "support/Programs.h"

using nativeextensions::BarcodeScanner;

namespace {

using ScannerJourney = test::Journey;

TEST_F(ScannerJourney, TourChoosingThePhotoOfALabelWithoutADesktopPortal)
{
    homeFolder().mkpath("Pictures/Holidays");
    test::dataMatrix("1;025A10AABBCC;3;4;5;6").save(homeFolder().filePath("Pictures/label.png"));
    start();
    const QSignalSpy results(BarcodeScanner::getInstance(), &BarcodeScanner::scannerResult);

    BarcodeScanner::openBarcodeScanDialog();
    tourStop("picture-dialog");
    tap("label.png");
    ASSERT_SOON(results.size() == 1);
    EXPECT_EQ(results[0][0].value<nativeextensions::ScannerResultEvent>().camID, "025A10AABBCC");
}

} // namespace
