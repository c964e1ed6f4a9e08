// zeph-simulator PROGRAM: runs the program in a throw-away home folder, connected to a simulated amplifier and to an
// FTP server that has newer firmware for it.

#include "state/VellEasyPrefs.h"
#include "support/FtpServer.h"
#include "support/PtyAmplifier.h"
#include "support/SampleFirmware.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

namespace {

Amplifier WithSampleFaults()
{
    Amplifier amplifier;
    amplifier.memory.ClearFaults();
    amplifier.memory.AddFault('N', 0, 0, 1);
    amplifier.memory.AddFault('A', 5'412, 3573, 87);
    amplifier.memory.AddFault('T', 41'230, 7074, 912);
    amplifier.memory.AddFault('L', 70'055, 21074, 10'450);
    amplifier.memory.AddFault('S', 93'784, 14070, 25);
    return amplifier;
}

} // namespace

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

    const QString serverRoot = home.filePath("Server");
    SampleFirmware{.size = 32 * 1024}.PutInto(serverRoot + kServerFirmwareFolder);
    const FtpServer server(serverRoot);

    const PtyAmplifier amplifier(WithSampleFaults());
    VellEasyPrefs prefs;
    prefs.SetPrefBoolean("PortCheck", true);
    prefs.SetPrefString("PortField", amplifier.Path());
    prefs.SetPrefString("FirmwareServer", server.Address());
    if (!prefs.Write())
        return 1;

    std::cout << "Simulated amplifier on " << qPrintable(amplifier.Path()) << ", firmware server on "
              << qPrintable(server.Address()) << ", home folder " << qPrintable(home.path()) << std::endl;
    return QProcess::execute(argv[1]);
}
