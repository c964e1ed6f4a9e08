/*
 * Checks the preferences file, which holds a key and its value on alternating lines, and the
 * status log. The preference tests write a file, read it and compare the values or the file
 * written back; the log test collects lines through a callback under a fixed clock.
 */
#include "state/Globals.h"
#include "state/VellEasyPrefs.h"
#include "support/Fixtures.h"

namespace {

using State = ProgramTest;

TEST_F(State, PreferencesKeepUnknownKeysAndTheirLines)
{
    PutFile(VellEasyPrefs::Path(), "Future\nkept é\nTAB\n3\nEmpty\n\n");
    VellEasyPrefs prefs;
    prefs.Read();
    EXPECT_EQ(prefs.GetPrefNumber("Tab"), 3);
    // An empty line is a value of its own, so the fallback is not used.
    EXPECT_EQ(prefs.GetPrefString("Empty", "fallback"), "");

    prefs.SetPrefNumber("Tab", 1);
    prefs.SetPrefBoolean("Trace", true);
    // A line break inside a value would shift all the pairs after it, so both its characters are
    // dropped on writing.
    prefs.SetPrefString("Path", "two\r\nlines");
    ASSERT_TRUE(prefs.Write());
    EXPECT_EQ(FileContent(InHome(".ZEPHUtilPrefs")), "Future\nkept é\nTAB\n1\nEmpty\n\nTrace\nTrue\nPath\ntwolines\n");
}

TEST_F(State, DamagedPreferencesGiveTheDefaults)
{
    // In turn: no content, a key without a value, a value without its line end, bytes that aren't
    // UTF-8, and a zero byte. The last needs its length of 7, since a C string would end at the
    // zero.
    for (const QByteArray& content : {QByteArray(), QByteArray("Path\n"), QByteArray("Path\n/cut/of"),
                                      QByteArray("Path\n\xFF\xFE\n"), QByteArray("Path\n\0\n", 7)}) {
        PutFile(VellEasyPrefs::Path(), content);
        VellEasyPrefs prefs;
        prefs.Read();
        EXPECT_EQ(prefs.GetPrefString("Path", "fallback"), "fallback") << content.data();
    }
}

TEST_F(State, StatusLinesAreStampedAndVerboseOnesNeedVerboseLogging)
{
    const FakeClock clock;
    QString log;
    Globals.statusLog = [&](const QString& line) { log += line; };

    Globals.SetStatusText("always");
    Globals.SetStatusText("dropped", kVerboseOnly);
    Globals.m_Verbose = true;
    Globals.SetStatusText("detail", kVerboseOnly);
    EXPECT_EQ(log, "09:15:02 always\n09:15:02 detail\n");
}

} // namespace
