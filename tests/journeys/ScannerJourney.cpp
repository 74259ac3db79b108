/*
 * Opens the picture dialog that stands in for a camera on the desktop, and checks both ways out of
 * it: choosing a photo and going back. Results are observed through signals.
 */
#include "journeys/Journey.h"

#include "nativeextensions/barcodescanner/BarcodeScanner.h"
#include "platform/LifeCycle.h"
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
    // The camera id is the second field of the label, between the first two semicolons.
    EXPECT_EQ(results[0][0].value<nativeextensions::ScannerResultEvent>().camID, "025A10AABBCC");
}

TEST_F(ScannerJourney, BackClosesThePictureDialogAndNothingElse)
{
    start();
    // Hears only what the dialog lets through: the first Back closes it, the second arrives here.
    const QSignalSpy beneath(platform::LifeCycle::getInstance(), &platform::LifeCycle::backRequested);
    BarcodeScanner::openBarcodeScanDialog();
    ASSERT_SOON(shows(text("pictureDialog.title")));

    back();
    EXPECT_FALSE(shows(text("pictureDialog.title")));
    EXPECT_EQ(beneath.size(), 0);
    back();
    EXPECT_EQ(beneath.size(), 1);
}

} // namespace
