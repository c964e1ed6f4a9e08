/*
 * Sets the application's name, version, icon and font, then creates the help engine and the main
 * window and runs the event loop.
 */
#include "app/App.h"

#include "app/Window1.h"
#include "help/LumidexGlobals.h"
#include "platform/Files.h"
#include "platform/Version.h"
#include "platform/Widgets.h"
#include "resources/Pictures.h"
#include "state/Globals.h"

#include <QIcon>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("ZEPH Utility");
    setApplicationVersion(ShortVersion());
    setDesktopFileName("zeph-utility");
    setWindowIcon(icon48());
    UseDesignFontSize();
}

int App::Run()
{
    // Comes first so that the help folder and engine exist before the window does.
    Event_Open();
    Window1 window;
    // Start-up may end in quitting, which works only from inside the event loop.
    QMetaObject::invokeMethod(&window, &Window1::Event_Open, Qt::QueuedConnection);
    return exec();
}

void App::Event_Open()
{
    Globals.appHelpFolder = AsFolderPath(applicationDirPath() + "/Help");
    LumidexGlobals.Lumidex = std::make_unique<LumidexEngine>();
}
