/*
 * Drives the firmware folder's controls by key and button presses and checks which folder the
 * program adopts, which revision it offers and what it reports. Each test first puts files, a
 * stale preference or an obstacle in the test's home directory. Results are read back from the
 * widgets, from Globals and from the messages that desktop has collected.
 */
#include "dialogs/MyMsgBoxWin.h"
#include "dialogs/MyYesWindow.h"
#include "firmware/FirmwareFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kInvalidFolder = "The firmware folder path is invalid.  It will be set to the default.";

class Folder : public FirmwareTest {
protected:
    QString Shown() { return Find<QLineEdit>(*window, "FolderPath").text(); }

    // `answer` is the button to press if the program asks whether to create the folder.
    void Enter(const QString& path, Qt::Key key, const QString& answer = {})
    {
        // Queued before the key press, so that it is already pending when the question comes up.
        // Existing() is dereferenced, so pass an answer only for a path that raises the question.
        if (!answer.isEmpty())
            clock.After(0ms, [answer] { Press(*MyYesWindow::Existing(), answer); });
        TypeInto(*window, "FolderPath", path);
        QTest::keyClick(&Find(*window, "FolderPath"), key);
    }
};

TEST_F(Folder, ShowsTheNewestFirmwareFileOfTheChosenFolder)
{
    // The digits after the prefix compare as a number, so 99 loses to 0124 although it sorts last
    // as text. The last two digits go behind the dot: 12345 shows as 123.45.
    const std::pair<QStringList, QString> folders[] = {
        {{"zeph100fw0123.hex", "ZEPH100FW0124.HEX", "zeph100fw99.hex"}, "01.24"},
        {{"zeph100fw.hex", "zeph100fw0.hex", "zeph100fwabc.hex", "zeph100fw0123.bin", "old-zeph100fw5.hex"}, "missing"},
        {{"zeph100fw12345abc.hex"}, "123.45"},
    };
    Start();
    for (const auto& [names, available] : folders) {
        desktop.choice = InHome(available);
        for (const QString& name : names)
            PutFile(*desktop.choice + '/' + name, "");
        Press(*window, "BrowseButton");
        EXPECT_EQ(Shown(), *desktop.choice + '/');
        EXPECT_EQ(Available(), available);
        EXPECT_EQ(Enabled("SendZEPHButton"), available != "missing");
    }
}

TEST_F(Folder, CheckVersionsScansThenIdentifies)
{
    Start();
    EXPECT_EQ(Installed(), "01.19");
    SampleFirmware().PutInto(folder);
    amplifier.values["RV"] = "01.20";
    Press(*window, "GetRevButton");
    EXPECT_EQ(Available(), "01.23");
    // The scan is done when the press returns, but the identification still runs and keeps the
    // button disabled.
    EXPECT_FALSE(Enabled("GetRevButton"));
    DoEvents(250ms);
    EXPECT_EQ(Installed(), "01.20");
    EXPECT_TRUE(Enabled("GetRevButton"));
}

TEST_F(Folder, OneThatIsGoneGivesWayToTheDefault)
{
    PutFile(VellEasyPrefs::Path(), "FolderPath\n/no/such/folder/\n");
    Start();
    EXPECT_THAT(desktop.messages, ElementsAre(kInvalidFolder));
    EXPECT_EQ(Shown(), folder);

    QDir(InHome("Quendral")).removeRecursively();
    Press(*window, "DefaultButton");
    EXPECT_TRUE(QDir(folder).exists());

    // A plain file where the parent directory belongs makes creating the default folder fail.
    QDir(InHome("Quendral")).removeRecursively();
    PutFile(InHome("Quendral"), "a file in the way");
    Press(*window, "DefaultButton");
    EXPECT_TRUE(desktop.messages.last().startsWith("Unable to create default folder.."));
    EXPECT_EQ(desktop.beeps, 4);
}

TEST_F(Folder, ATypedPathIsTakenExactlyAndCreatedOnlyOnYes)
{
    SampleFirmware().PutInto(InHome("a:b"));
    Start();
    // sliced(1) drops the leading slash, which the program puts back along with a trailing one.
    Enter(InHome("a:b").sliced(1), Qt::Key_Return);
    EXPECT_EQ(Globals.m_FolderPath, InHome("a:b/"));

    // Differs from the current folder in case alone, so it must count as a new folder.
    Enter(InHome("A:B/"), Qt::Key_Enter, "CancelButton");
    EXPECT_EQ(Shown(), InHome("a:b/"));
    EXPECT_FALSE(QDir(InHome("A:B")).exists());
    Enter("", Qt::Key_Return, "YesButton");
    EXPECT_EQ(Shown(), InHome("a:b/"));

    Enter(InHome("a:b/zeph100fw0123.hex/sub"), Qt::Key_Return, "YesButton");
    ASSERT_TRUE(MyMsgBoxWin::Existing());
    EXPECT_EQ(MyMsgBoxWin::Existing()->MyMsgBoxText->text(), "Cannot create folder!\nInvalid Path!");
    EXPECT_EQ(Globals.m_FolderPath, InHome("a:b/"));

    Enter(InHome("new//deep"), Qt::Key_Tab, "YesButton");
    EXPECT_EQ(Shown(), InHome("new/deep/"));
    EXPECT_THAT(desktop.messages, IsEmpty());
}

} // namespace
