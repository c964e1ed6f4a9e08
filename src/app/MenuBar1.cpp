/*
 * Builds the menu bar. The fixed items are made once, in the constructor, through AddItem, while
 * ListOpenWindows makes the window list anew each time its menu is about to show, so the list
 * needs no word of windows that come and go.
 */
#include "app/MenuBar1.h"

#include "platform/Widgets.h"
#include "platform/Window.h"

#include <QApplication>

#include <algorithm>

namespace {

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // Lets the shortcut work in whichever of the program's windows is active, not just the one
    // with this menu bar.
    item->setShortcutContext(Qt::ApplicationShortcut);
    return item;
}

void ListOpenWindows(QMenu* menu)
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return !window->isVisible() || window->windowTitle().isEmpty(); });
    // False sorts before true, so the main window comes first and the others follow by title.
    std::ranges::sort(windows, {},
                      [](const QWidget* window) { return std::pair(window != MainWindow(), window->windowTitle()); });

    menu->clear();
    // Passing the window as context ends the connection when the window is destroyed, so the
    // captured pointer isn't used after that.
    for (QWidget* window : windows)
        menu->addAction(LiteralCaption(window->windowTitle()), window, [window] { BringToFront(*window); });
}

} // namespace

MenuBar1::MenuBar1()
{
    setObjectName("MenuBar1");

    FileQuit = AddItem(addMenu("&File"), "FileQuit", "Quit", Qt::CTRL | Qt::Key_Q);

    QMenu* view = addMenu("&View");
    ViewVerboseLogging = AddItem(view, "ViewVerboseLogging", "Verbose Logging");
    ViewVerboseLogging->setCheckable(true);
    ViewTrace = AddItem(view, "ViewTrace", "Trace");
    ViewTrace->setCheckable(true);

    QMenu* window = addMenu("&Window");
    window->setObjectName("WindowMenu");
    connect(window, &QMenu::aboutToShow, this, [window] { ListOpenWindows(window); });

    QMenu* help = addMenu("&Help");
    HelpZEPHUtilHelp = AddItem(help, "HelpZEPHUtilHelp", "ZEPH Utility Help", Qt::Key_F1);
    HelpInBrowser = AddItem(help, "HelpInBrowser", "Help in Browser");
    HelpReleaseNotes = AddItem(help, "HelpReleaseNotes", "Release Notes");
    help->addSeparator();
    HelpAboutZEPHUtil = AddItem(help, "HelpAboutZEPHUtil", "About ZEPH Utility");
}
