// The real program on a real desktop, with a simulated amplifier on a pseudo-terminal and a real FTP server.

#include "e2e/XSession.h"
#include "state/VellEasyPrefs.h"
#include "support/Fixtures.h"
#include "support/PtyAmplifier.h"

namespace {

class FirstDayTest : public ProgramTest {
protected:
    void AcceptTheLicence()
    {
        program.setProcessEnvironment(screen.Environment());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(ZEPH_PROGRAM, {});
        screen.Click("Yes");
        screen.WaitFor("Quendral ZEPH Utility Revision");
    }

    void Connect()
    {
        screen.Click("Device path");
        screen.Key("ctrl+a");
        screen.Type(amplifier.Path());
        screen.Click("Use the typed device path");
        screen.Click("Test Communications");
        screen.WaitFor("ZEPH100 revision 01.19.");
        screen.Click("OK");
        screen.WaitFor("S/N 00123 on " + amplifier.Path() + " at 38400 bps");
    }

    void Operate()
    {
        screen.Click("Operate");
        screen.WaitFor("14070");
        screen.Click("2");
        screen.Click("Tune");
        screen.WaitFor("TUNED");
        EXPECT_EQ(amplifier.With([](Amplifier& model) { return model.values["AN"]; }), "2");
    }

    void SendACommand()
    {
        screen.Click("Command Tester");
        screen.Click("Command");
        screen.Type("^sv;");
        screen.WaitFor("^sv;^SV13800;");
    }

    void ReadTheHelp()
    {
        screen.Key("F1");
        screen.WaitFor("ZEPH Utility Help");
    }

    void Quit()
    {
        screen.Key("ctrl+q");
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);

        VellEasyPrefs prefs;
        prefs.Read();
        EXPECT_EQ(prefs.GetPrefNumber("First"), 1);
        EXPECT_EQ(prefs.GetPrefString("PortField"), amplifier.Path());
    }

    PtyAmplifier amplifier;
    XSession screen;
    QProcess program;
};

TEST_F(FirstDayTest, AnOwnerDoesEverythingOnce)
{
    AcceptTheLicence();
    Connect();
    Operate();
    SendACommand();
    ReadTheHelp();
    Quit();
}

} // namespace
