/*
 * Fills in the help's settings at start-up and opens a new help window for each run. Both Run
 * methods get their window from ShowNewViewer, then ask it for a page or a search. The window
 * copies the settings, so changes made later don't reach one that is already open.
 */
#include "help/LumidexEngine.h"

#include "help/LumidexGlobals.h"
#include "help/LumidexViewer.h"
#include "resources/Pictures.h"
#include "state/Globals.h"

#include <QCoreApplication>

namespace {

constexpr QRect kFirstGeometry(80, 80, 900, 600);

} // namespace

LumidexEngine::LumidexEngine(bool useVirtualVolume) : ScriptObject(QCoreApplication::instance())
{
    LumidexGlobals.SetHelpGeometry(kFirstGeometry);
    IconCategory = bookblue();
    IconCategoryOpen = bookblueopen();
    IconPage = docwhite();

    UseVirtualVolume = useVirtualVolume;
    if (UseVirtualVolume)
        VVInitialize("LumidexGuide.vv");
    else
        HelpFolder = Globals.appHelpFolder;
}

void LumidexEngine::Run(const QString& page)
{
    if (LumidexViewer* viewer = ShowNewViewer())
        viewer->OpenPage(page);
}

void LumidexEngine::Run(const SearchTerm& term)
{
    if (LumidexViewer* viewer = ShowNewViewer())
        viewer->OpenSearch(term.text);
}

LumidexViewer* LumidexEngine::ShowNewViewer()
{
    // The old window stores its place as it closes, so this must come before HelpGeometry() is
    // read below.
    LumidexViewer::CloseExisting();
    LumidexViewer* viewer = LumidexViewer::Instance(*this);
    viewer->setWindowTitle(HelpTitle);
    // An empty HomePage stays empty; with the folder in front it would name the folder itself.
    viewer->HomePage = HomePage.isEmpty() ? QString() : HelpFolder + HomePage;
    viewer->CustomizeHelp();
    if (viewer->StartError) {
        viewer->close();
        return nullptr;
    }
    // Placed first, so that it doesn't jump once it is on the screen.
    if (!AutoSet)
        viewer->setGeometry(LumidexGlobals.HelpGeometry());
    viewer->Show();
    return viewer;
}
