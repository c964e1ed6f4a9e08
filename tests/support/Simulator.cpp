// zeph-simulator PROGRAM: runs the program in a throw-away home folder, connected to a simulated amplifier.

#include "state/VellEasyPrefs.h"
#include "support/PtyAmplifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    const QTemporaryDir home;
    if (argc != 2 || !home.isValid()) {
        std::cerr << "usage: zeph-simulator PROGRAM\n";
        return 2;
    }
    // The display's credentials stay in the real home folder.
    if (!qEnvironmentVariableIsSet("XAUTHORITY"))
        qputenv("XAUTHORITY", QDir::home().filePath(".Xauthority").toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());

    const PtyAmplifier amplifier;
    VellEasyPrefs prefs;
    prefs.SetPrefBoolean("PortCheck", true);
    prefs.SetPrefString("PortField", amplifier.Path());
    if (!prefs.Write())
        return 1;

    std::cout << "Simulated amplifier on " << qPrintable(amplifier.Path()) << ", home folder "
              << qPrintable(home.path()) << std::endl;
    return QProcess::execute(argv[1]);
}
