// LumidexEngine: the program's way into its help. It holds the help's settings and opens the help window.
#pragma once

#include "help/HelpSettings.h"

class LumidexViewer;
class QObject;
struct TarItem;

class LumidexEngine : public HelpSettings {
public:
    struct SearchTerm {
        QString text;
    };

    explicit LumidexEngine(bool useVirtualVolume = false);

    // Each replaces any open help window, and tells the user itself if the help can't run.
    // `page` is the path of a file in HelpFolder; without one, the home page is shown.
    void Run(const QString& page = {});
    void Run(const SearchTerm& term);

    // The hook for "LXScript:" links. The program defines no scripts.
    void RunScript(const QString& /*script*/) {}

    // Unpacks an archive that lies beside the application into a new temporary folder, which becomes HelpFolder.
    void VVInitialize(const QString& archiveName);

    QString HomePage = "ZEPHUtility.html";
    QString HelpTitle = "ZEPH Utility Help";
    // Leaves a new window at its designed size instead of where the last one was.
    bool AutoSet = false;
    QObject* ScriptObject;

private:
    // Null if the help can't run.
    LumidexViewer* ShowNewViewer();
    void VVExtract(const TarItem& item);
};
