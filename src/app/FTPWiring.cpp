/*
 * Fills FTPHooks with functions that use Globals at the time of the call, so later changes count.
 */
#include "app/FTPWiring.h"

#include "ftp/FTPStatusClass.h"
#include "platform/Desktop.h"
#include "state/Globals.h"

#include <utility>

void WireFTPClient()
{
    FTPHooks.setStatusText = [](const QString& text, bool verboseOnly) { Globals.SetStatusText(text, verboseOnly); };
    FTPHooks.messageBox = [](const QString& text) { TheDesktop().MsgBox(text); };
    FTPHooks.finished = [](bool failed) {
        // An earlier failure stays noted, and is set before FTPDone tells of the end.
        Globals.FTPError = Globals.FTPError || failed;
        Globals.FTPDone = true;
    };
    // True on the first call after mRETR was cleared, then false.
    FTPHooks.noteRetrieval = [] { return !std::exchange(Globals.mRETR, true); };
    FTPHooks.serverName = [] { return Globals.m_FirmwareServer; };
    FTPHooks.fileName = [] { return Globals.FTPFile; };
    FTPHooks.folderPath = [] { return Globals.m_FolderPath; };
}
