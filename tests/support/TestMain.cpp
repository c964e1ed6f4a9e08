#include "platform/Widgets.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // Tests give HOME a fresh folder, and some check what the program leaves there. Caches that libraries write, such
    // as fontconfig's when the system's font cache is older than the fonts, go to a folder of this process instead.
    const QTemporaryDir caches;
    if (!caches.isValid())
        return EXIT_FAILURE;
    qputenv("XDG_CACHE_HOME", caches.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    UseDesignFontSize();
    return RUN_ALL_TESTS();
}
