/*
 * Drives the port page through its own widgets against the fixture's simulated ports and
 * amplifier, and checks which port it opens, what it tells the user and what it announces. The
 * tests begin with Start, which hands saved choices to the page, and go on with buttons, keys and
 * changes of focus. Results are read from the fixture's records and from shown, which the
 * Identified signal fills. Some effects come only when events run, so the place of each DoEvents
 * matters.
 */
#include "link/PortPage.h"

#include "dialogs/MyMsgBoxWin.h"
#include "state/VellEasyPrefs.h"
#include "support/LinkFixture.h"

#include <QComboBox>
#include <QTest>

namespace {

class ChoosingAPort : public LinkTest {
protected:
    // Closes the port and clears the record of openings, so that a test sees only what its own
    // page opens. The order of the list counts: the tests move through it with the Up key and
    // shorten it from the front.
    ChoosingAPort()
    {
        port.Close();
        ports.opened.clear();
        ports.listed = {"/dev/modem", "/dev/ttyBUSY", kAmplifierPort};
        QObject::connect(&page, &PortPage::Identified, [this](const QString& revision, const QString& title, bool on) {
            shown << revision + " | " + title + (on ? " | on" : " | off");
        });
    }

    // A typed path also checks the box, so one argument decides between the menu and the field.
    // The result is that of OpenSavedPort, which doesn't tell whether the port is open.
    bool Start(const QString& name, const QString& typedPath = {})
    {
        VellEasyPrefs prefs;
        prefs.SetPrefString("PortName", name);
        prefs.SetPrefBoolean("PortCheck", !typedPath.isEmpty());
        prefs.SetPrefString("PortField", typedPath);
        page.ReadPreferences(prefs);
        return page.OpenSavedPort();
    }

    QComboBox& Menu() const { return Find<QComboBox>(page, "SerialPortMenu"); }

    QString Test()
    {
        Press(page, "TestCommunicationsButton");
        // The box must exist after the press, since the pointer is used unchecked.
        return LabelText(*MyMsgBoxWin::Existing(), "MyMsgBoxText");
    }

    PortPage page{transport};
    QStringList shown;
};

TEST_F(ChoosingAPort, StartUpOpensTheSavedPortIfItIsThere)
{
    EXPECT_FALSE(Start("/dev/ttyGONE"));
    EXPECT_EQ(Menu().currentIndex(), -1);
    // The name matches "/dev/modem" in spite of its case. The result is true although no opening
    // was tried.
    EXPECT_TRUE(Start("/dev/MODEM"));
    EXPECT_THAT(ports.opened, testing::IsEmpty());

    // Here the opening fails, and the result is still true: the port was found in the list.
    EXPECT_TRUE(Start("/dev/ttyBUSY"));
    EXPECT_EQ(desktop.messages, QStringList("Error opening serial port"));
    EXPECT_EQ(desktop.beeps, 1);

    // A typed path needs no entry in the list.
    ports.listed.clear();
    EXPECT_TRUE(Start("", kAmplifierPort));
    EXPECT_TRUE(port.IsOpen());
}

TEST_F(ChoosingAPort, TheMenuGoesByNameWhenPortsComeAndGo)
{
    Start(kAmplifierPort);
    // The menu still shows three ports while the list now has two. Up selects the menu's second
    // entry, "/dev/ttyBUSY"; by position in the shortened list that would be the amplifier.
    ports.listed.removeFirst();
    QTest::keyClick(&Menu(), Qt::Key_Up);
    DoEvents();
    EXPECT_EQ(desktop.messages, QStringList("Unable to open serial port /dev/ttyBUSY"));
    EXPECT_FALSE(port.IsOpen());

    Press(page, "RefreshPortButton");
    EXPECT_EQ(Menu().currentText(), "/dev/ttyBUSY");
    // The chosen port itself goes away now, and the menu must end with no choice instead of
    // sliding to the port that is left.
    ports.listed.removeFirst();
    Press(page, "RefreshPortButton");
    EXPECT_EQ(Menu().currentIndex(), -1);
}

TEST_F(ChoosingAPort, ATypedPathIsOpenedWhenTheFieldIsLeftWithTheBoxChecked)
{
    Start(kAmplifierPort);
    // Qt moves the focus only within an active window, and the page acts when its field loses the
    // focus.
    Activate(page);
    Press(page, "PortCheck");
    EXPECT_TRUE(port.IsOpen()) << "an empty path changes nothing";

    TypeInto(page, "PortField", "/dev/typo");
    Menu().setFocus();
    EXPECT_THAT(desktop.messages, testing::IsEmpty()) << "no box opens in the middle of a change of focus";
    DoEvents();
    EXPECT_EQ(desktop.messages, QStringList("Unable to open serial port /dev/typo"));
    // A good path is opened during the change of focus itself, so no DoEvents is needed here; only
    // the message of a failure waits for one.
    TypeInto(page, "PortField", kAmplifierPort);
    Menu().setFocus();
    EXPECT_TRUE(port.IsOpen());

    Press(page, "PortCheck");
    EXPECT_FALSE(port.IsOpen());
}

TEST_F(ChoosingAPort, TheTestAndTheVersionCheckEachHaveTheirOwnWords)
{
    Start(kAmplifierPort);
    amplifier.baudRate = 9600;
    amplifier.values["RV"] = "01.18";
    EXPECT_EQ(Test(), "ZEPH100 revision 01.18. \nRS-232 speed 9600 bps.");
    EXPECT_TRUE(page.CheckZEPHVersions());
    amplifier.inBootLoader = true;
    EXPECT_EQ(Test(), "ZEPH waiting for firmware load. RS-232 speed 9600 bps.");
    EXPECT_FALSE(page.CheckZEPHVersions());
    amplifier.silent = true;
    EXPECT_EQ(Test(), "ZEPH is not responding.");
    EXPECT_FALSE(page.CheckZEPHVersions());

    // Six identifications give five lines, so one of the two silent ones adds none.
    const QString main = "ZEPH100 revision 01.18. RS-232 speed 9600 bps.";
    EXPECT_EQ(statusLines, QStringList({main, main, "ZEPH waiting for firmware load. RS-232 speed 9600 bps.",
                                        "ZEPH100 waiting for firmware load.", "ZEPH100 is not responding."}));
    // One entry for each identification, in turn from the button and from CheckZEPHVersions. When
    // no main firmware is found, the button still announces "on" and the check "off".
    const QString found = "01.18 | Quendral ZEPH Utility v1.0.0 - S/N 00123 on /dev/ttyZEPH0 at 9600 bps | on";
    const QString absent = "-- | Quendral ZEPH Utility Revision 1.0.0 | ";
    EXPECT_EQ(shown, QStringList({found, found, absent + "on", absent + "off", absent + "on", absent + "off"}));
}

TEST_F(ChoosingAPort, NothingElseUsesThePortDuringAnIdentification)
{
    Start(kAmplifierPort);
    // The press and the key arrive while the reply to "^sn;" is awaited, in the middle of the
    // identification.
    amplifier.tamper = [this](const QByteArray& command, Amplifier::Reply&) {
        if (command == "^sn;")
            clock.After(0ms, [this] {
                Press(page, "TestCommunicationsButton");
                QTest::keyClick(&Menu(), Qt::Key_Up);
            });
    };
    Test();
    // One run of the four commands shows that the second press started nothing.
    EXPECT_EQ(amplifier.Heard(), "^I;^RV;^sn;^tu;");
    EXPECT_THAT(shown, testing::ElementsAre(
                           testing::Property(&QString::toStdString, testing::HasSubstr("00123 on /dev/ttyZEPH0"))));
    // The choice made in the menu was only put off: its port is opened once events run.
    DoEvents();
    EXPECT_EQ(ports.opened.last(), "/dev/ttyBUSY");
}

} // namespace
