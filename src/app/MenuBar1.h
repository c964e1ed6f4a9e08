// MenuBar1: the File, View, Window and Help menus. The main window gives the items their effects.
#pragma once

#include <QMenuBar>

class MenuBar1 : public QMenuBar {
public:
    MenuBar1();

    QAction* FileQuit;
    QAction* ViewVerboseLogging;
    QAction* ViewTrace;
    QAction* HelpZEPHUtilHelp;
    QAction* HelpInBrowser;
    QAction* HelpReleaseNotes;
    QAction* HelpAboutZEPHUtil;
};
