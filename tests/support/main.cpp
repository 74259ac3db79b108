#include "support/Isolation.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// What system libraries still hold when the process ends. LeakSanitizer calls this by name. Qt 6.4's software
// renderer never deletes the textures of the pictures that it has drawn, and each holds its picture and what painted
// it. A control of Qt Quick Templates that is disabled while it is pressed keeps a copy of the press; its library is
// named since the stack of that copy ends there.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libQt6WebEngineCore\n"
           "leak:QSGTexture::QSGTexture\n"
           "leak:libQt6QuickTemplates2.so\n";
}

// The web engine frees some of its own objects through a base class of another size. The sanitizer guesses the size
// of a plugin's thread-local block from the heap's bookkeeping beside it; a wrong guess crashes the leak check at exit.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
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
