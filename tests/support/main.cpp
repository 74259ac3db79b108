#include "support/Isolation.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// What system libraries still hold when the process ends. LeakSanitizer calls this by name.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6WebEngineCore\n";
}

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    test::isolateNetwork();
    test::isolateDesktop();
    // The web view of the phone profiles cannot be loaded without it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
