#include "platform/Widgets.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    UseDesignFontSize();
    return RUN_ALL_TESTS();
}
