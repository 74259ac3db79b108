/*
 * Opens the picture dialog through the barcode scanner and walks through folders to a picture
 * whose code is then read. The phone test follows a choice through to the scanner's result; the
 * desktop test cancels twice and checks what the chooser announces. Both start from the same small
 * folder tree in the test's home folder.
 */
#include "ui/dialogs/PictureDialog.h"

#include "nativeextensions/barcodescanner/BarcodeScanner.h"
#include "platform/PictureChooser.h"
#include "support/Programs.h"
#include "support/window/ScreenTest.h"

using nativeextensions::BarcodeScanner;
using nativeextensions::ScannerResultEvent;

namespace {

class PictureDialogTest : public test::ScreenTest
{
public:
    void openDialog()
    {
        homeFolder().mkpath("Pictures/Labels");
        // The name holds a '#', which would start the fragment if it went unescaped into a URL,
        // and a suffix in capitals. Of the fields in the code, the second is the one expected as
        // camID.
        test::dataMatrix("1;025A10AABBCC;3;4;5;6").save(homeFolder().filePath("Pictures/Labels/label #1.PNG"));
        test::writeFile(homeFolder().filePath("Pictures/Labels/notes.txt"), "no picture");
        new ui::PictureDialog(showQml("Rectangle { color: Theme.page }"));
        BarcodeScanner::openBarcodeScanDialog();
    }
};

TEST_F(PictureDialogTest, LeadsThroughFoldersToThePhotoThatIsScanned)
{
    useDevice("android-phone");
    QString camID;
    QObject::connect(BarcodeScanner::getInstance(), &BarcodeScanner::scannerResult,
                     [&](const ScannerResultEvent &event) { camID = event.camID; });
    openDialog();
    EXPECT_TRUE(shows("There are no pictures in this folder."));
    savePicture("picture-dialog-phone");
    // The phone profile starts in a folder without pictures, from which Pictures is reached by way
    // of its parent.
    tap("One folder up");
    tap("Pictures");
    tap("Labels");
    EXPECT_FALSE(shows("notes.txt"));
    rotate();
    savePicture("picture-dialog-phone-landscape");

    tap("label #1.PNG");
    // The result is waited for, and the dialog has to close by itself after it.
    ASSERT_SOON(camID == "025A10AABBCC");
    EXPECT_FALSE(shows("buttonClose"));
}

TEST_F(PictureDialogTest, WorksByKeyboardAndOpensAgainWhereItWasCancelled)
{
    useLanguage("de_DE");
    const QSignalSpy chosen(platform::PictureChooser::getInstance(), &platform::PictureChooser::chosen);
    openDialog();
    tabTo("Labels");
    key(Qt::Key_Return);
    savePicture("picture-dialog-desktop");
    key(Qt::Key_Escape);
    EXPECT_FALSE(shows("buttonClose"));

    // The second opening must show the Labels folder at once, without walking there again.
    BarcodeScanner::openBarcodeScanDialog();
    EXPECT_TRUE(shows("label #1.PNG"));
    tap("buttonClose");
    // Escape and the close button each announce a choice without a path, so whoever waits for a
    // picture hears of the cancelling too.
    EXPECT_EQ(QList<QVariantList>(chosen), QList<QVariantList>(2, {QString()}));
}

} // namespace
