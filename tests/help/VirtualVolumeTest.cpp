/*
 * Packs help files into tar archives and has the engine unpack them into a temporary folder. The
 * archives are sound, hostile or damaged, and the tests look at the messages and at what ends up
 * on disk. They need a tar program that knows --transform.
 */
#include "help/HelpTest.h"

#include <QDir>
#include <QProcess>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kNoFolder =
    kProblem + "A temporary help folder for extracting the VirtualVolume files could not be created.";
const QString kNotCopied =
    kProblem + "One or more VirtualVolume files could not be copied to the temporary help folder.";

class VirtualVolume : public HelpTest {
protected:
    VirtualVolume()
    {
        QDir().mkpath(InHome("tmp"));
        qputenv("TMPDIR", InHome("tmp").toUtf8());
    }
    ~VirtualVolume() override { qputenv("TMPDIR", m_systemTemp); }

    void Pack(const QStringList& arguments)
    {
        // -P keeps absolute names and ".." in the archive. A failed assertion here ends only Pack,
        // not the calling test.
        ASSERT_EQ(
            QProcess::execute("tar", QStringList{"--format=ustar", "-cPf", archive, "-C", InHome("Help")} + arguments),
            0);
    }

    const QString archive = InHome("guide.vv");

private:
    // Initialised before the constructor's body redirects TMPDIR, so it holds the earlier folder.
    const QByteArray m_systemTemp = QDir::tempPath().toUtf8();
};

TEST_F(VirtualVolume, UnpacksIntoANewPrivateFolderFromWhichTheHelpRuns)
{
    // At 151 characters the path exceeds the 100 of a ustar name field and is split over two
    // fields.
    const QString deepFile = QString(70, 'x') + '/' + QString(70, 'y') + "/block.bin";
    // Two blocks of zeros also mark the end of a tar archive, so the reader must skip content by
    // its size.
    const QByteArray block(1024, '\0');
    Put(deepFile, block);
    Pack({"."});
    Open("a.htm");

    const FakeClock sameSecond;
    Engine().VVInitialize(archive);
    EXPECT_EQ(LumidexViewer::Existing(), nullptr);
    const QString first = Engine().HelpFolder;
    Engine().VVInitialize(archive);
    EXPECT_NE(Engine().HelpFolder, first);
    EXPECT_TRUE(first.startsWith(InHome("tmp/Help")));
    EXPECT_FALSE(QFile::permissions(first) & (QFile::ExeGroup | QFile::ExeOther));

    EXPECT_EQ(FileContent(first + deepFile), block);
    Open(kPageC);
    EXPECT_TRUE(Shown().startsWith("Page C"));
    EXPECT_THAT(desktop.messages, IsEmpty());
}

TEST_F(VirtualVolume, RefusesWhatWouldLeaveTheFolderAndGoesOn)
{
    ASSERT_TRUE(QFile::link(home.path(), InHome("Help/link")));
    // Gives one entry a path out of the folder, one an absolute path and one a parent that is a
    // file. With the symbolic link that makes four refusals; lxtoc.xml comes last to show that
    // unpacking went on.
    Put("clash", "");
    Pack({"--transform=s,^a.htm,sub/../../up.htm,;s,^b.htm," + InHome("absolute.htm") + ",;s,^clash,d.htm/x,", "a.htm",
          "b.htm", "link", "d.htm", "clash", "lxtoc.xml"});
    Engine().VVInitialize(archive);
    EXPECT_EQ(desktop.messages, QStringList(4, kNotCopied));
    EXPECT_THAT(QDir(Engine().HelpFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("d.htm", "lxtoc.xml"));
    EXPECT_FALSE(QFile::exists(InHome("tmp/up.htm")));
}

TEST_F(VirtualVolume, ADamagedArchiveLeavesTheFolderEmpty)
{
    Pack({"a.htm", "b.htm"});
    const QByteArray whole = FileContent(archive);
    // Nothing, a header with 8 bytes of content, a complete a.htm with no end marker, and a header
    // whose checksum no longer fits. Even the complete a.htm must not remain.
    for (const QByteArray& damaged : {QByteArray(), whole.left(520), whole.left(1024), 'x' + whole.mid(1)}) {
        desktop.messages.clear();
        PutFile(archive, damaged);
        Engine().VVInitialize(archive);
        EXPECT_THAT(desktop.messages, ElementsAre(kNoFolder));
        EXPECT_TRUE(QDir(Engine().HelpFolder).isEmpty());
    }
}

} // namespace
