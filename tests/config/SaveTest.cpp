/*
 * Checks that saving reads both memories of a simulated amplifier into a file with a CRC, and that
 * a save which fails or is cancelled leaves an older file as it was. The fixture presses the save
 * button and returns the last status line, and the tests then compare the file, the messages and
 * the commands heard. Trouble comes from bad or late replies, a pulled cable, a full disk or a
 * target that cannot be replaced. Several tests first make a good save and compare later files
 * with it byte by byte.
 */
#include "config/ConfigTest.h"
#include "dialogs/ProgressWin.h"
#include "link/PortPage.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace {

class Saving : public ConfigTest {
protected:
    // Gives the last status line.
    QString Save()
    {
        statusLines.clear();
        desktop.messages.clear();
        amplifier.Forget();
        Press(page, "SaveConfigButton");
        EXPECT_EQ(ProgressWin::Existing(), nullptr);
        return statusLines.isEmpty() ? QString() : statusLines.last();
    }

    // Hidden files are listed too, so a partly written temporary file left beside the older one
    // would be found.
    void ExpectOnlyTheOlderFile()
    {
        EXPECT_EQ(FileContent(path), "older");
        EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList("backup.ZEPHConfig"));
    }
};

TEST_F(Saving, WritesBothMemoriesUnderACrc)
{
    Globals.m_ConfigFolderPath = "/somewhere/";
    EXPECT_EQ(Save(), "Configuration was saved");
    EXPECT_EQ(desktop.offered, "/somewhere/SN00123.20240305T091502.ZEPHConfig");
    EXPECT_EQ(Globals.m_ConfigFolderPath, home.path() + '/');
    EXPECT_TRUE(amplifier.Heard().startsWith("^sn;^sn;^ERP000020E0;"));

    const QByteArray file = FileContent(path);
    EXPECT_EQ(file.size(), 39'484);
    // The 295 lines are 32 for the bank memory, 256 for the serial memory and seven others.
    EXPECT_EQ(file.count("\r\n"), 295);
    EXPECT_TRUE(file.startsWith("*ZEPH Configuration saved on 2024-03-05 at 09:15:02\r\n"));
    EXPECT_EQ(file.right(22), "\r\nCRC32 = 0xD6421182\r\n");
}

TEST_F(Saving, SurvivesFiveBadRepliesInAllButNotSix)
{
    Save();
    const QByteArray good = FileContent(path);
    const std::function<void(QByteArray&)> kinds[] = {
        Drop,
        [](QByteArray& reply) { reply[3] = 'X'; },
        [](QByteArray& reply) { reply[20] = reply[20] == '0' ? '1' : '0'; },
        [](QByteArray& reply) { reply.insert(10, "00"); },
        // Taken for a 0, this would keep the sum right.
        [](QByteArray& reply) { reply[reply.indexOf('0', 10)] = '?'; },
    };
    for (const auto& kind : kinds) {
        PutFile(path, "older");
        // The sixth bad reply comes at command 120, which after five resends is the 115th block.
        // Less the 32 bank blocks that is serial block 83, at 82 * 64 = 0x1480, shown as 020.128.
        Spoil("^ER", 6, 20, kind);
        EXPECT_EQ(Save(), "Configuration was not saved - Error reading EEPROM Data.");
        EXPECT_EQ(desktop.messages, QStringList("*Unable to read EEPROM address 020.128"));
        ExpectOnlyTheOlderFile();

        Spoil("^ER", 5, 20, kind);
        EXPECT_EQ(Save(), "Configuration was saved");
        EXPECT_TRUE(FileContent(path) == good);
    }
}

TEST_F(Saving, OneLateReplyCostsAtMostOneResend)
{
    Save();
    const QByteArray good = FileContent(path);
    const std::pair<QByteArray, int> lateOnes[] = {
        {";", 1}, {"^sn;", 1}, {"^sn;", 2}, {"^ERP", 1}, {"^ERP", 32}, {"^ERS", 1}, {"^ERS", 128}, {"^ERS", 256},
    };
    for (const auto& [start, nth] : lateOnes) {
        SCOPED_TRACE(start.toStdString() + ' ' + std::to_string(nth));
        Late(start, nth);
        EXPECT_EQ(Save(), "Configuration was saved");
        EXPECT_THAT(desktop.messages, testing::IsEmpty());
        EXPECT_TRUE(FileContent(path) == good);
        // The 32 bank reads and 256 serial reads make 288, and one resend is allowed.
        EXPECT_LE(amplifier.Heard().count("^ER"), 289);
    }
}

TEST_F(Saving, KeepsTheAmplifiersDigitsAndTheKnownSerialNumber)
{
    amplifier.tamper = [](const QByteArray& command, Amplifier::Reply& reply) {
        // The serial number gets no answer at all, so the file must take the one known from
        // before. The other replies come in lower case, and the file must keep their digits as
        // they are.
        reply.bytes = command == "^sn;" ? QByteArray() : reply.bytes.toLower();
    };
    Save();
    EXPECT_THAT(FileContent(path).toStdString(), testing::AllOf(testing::HasSubstr("Serial Number = 00123\r\n"),
                                                                testing::HasSubstr("\r\nMEM3 00C0 40 c0c1c2")));
    // The lower case file must be accepted again, still without an answer to the serial number.
    Press(page, "RestoreConfigButton");
    EXPECT_EQ(statusLines.last(), "Configuration was restored");
}

TEST_F(Saving, AnAnswerThatIsNoSerialNumberCountsAsNone)
{
    PortPage ports(transport);
    QString title;
    QObject::connect(&ports, &PortPage::Identified, [&](const QString&, const QString& shown, bool) { title = shown; });
    Save();
    // This file carries the right number, 00123, and is restored later under each wrong answer.
    const QByteArray own = FileContent(path);

    // With the amplifier giving `answer` to "^sn;" since before the last identification, or only after it: the title,
    // the outcome, name and serial-number line of a save, and the outcomes of restoring that file and the one before.
    const auto outcome = [&](const QByteArray& answer, bool sinceBefore) {
        const auto answering = [&](bool wrongly) {
            amplifier.tamper = [=](const QByteArray& command, Amplifier::Reply& reply) {
                if (wrongly && command == "^sn;")
                    reply.bytes = answer;
            };
        };
        // First the identification is made with or without the wrong answer, which settles the
        // number the program knows. Only then does the answer become wrong in both cases, for the
        // save and the restores.
        answering(sinceBefore);
        ports.CheckZEPHVersions();
        answering(true);
        // A braced list is evaluated from left to right, so the save has run before the offered
        // name is looked at.
        QStringList seen{title.section(" on ", 0, 0), Save(), desktop.offered.section('/', -1).left(8)};
        const QByteArray file = FileContent(path);
        seen << QString(file.mid(file.indexOf("ZEPH100 Serial"))).section('\r', 0, 0);
        for (const QByteArray& restored : {file, own}) {
            PutFile(path, restored);
            // Clearing here means that a restore adds its status and, only if it was refused, its
            // message.
            desktop.messages.clear();
            Press(page, "RestoreConfigButton");
            seen << statusLines.last() << desktop.messages;
        }
        return seen;
    };
    // A wrong answer from the start gives the number 00000, and the file of 00123 is then refused
    // as belonging to another amplifier. A wrong answer after the identification changes nothing.
    const QString title0 = "Quendral ZEPH Utility v1.0.0 - S/N ";
    const std::pair<bool, QStringList> cases[] = {
        {true,
         {title0 + "00000", "Configuration was saved", "SN00000.", "ZEPH100 Serial Number = 00000",
          "Configuration was restored", "Configuration was not restored",
          "The Serial Number within the restore file\ndoes not match the Serial Number of your ZEPH100.\n\n"
          "Restore cannot continue."}},
        {false,
         {title0 + "00123", "Configuration was saved", "SN00123.", "ZEPH100 Serial Number = 00123",
          "Configuration was restored", "Configuration was restored"}},
    };
    // Answers such as +5, -5 or one with a blank could pass a plain conversion to a number, but
    // must not count as one.
    for (const auto& [sinceBefore, expected] : cases)
        for (const char* answer :
             {"", "^SN-5;", "^SNabc;", "^SN70000;", "^SN123456;", "^SN;", "^SN12a;", "^SN+5;", "^SN 5;"})
            EXPECT_EQ(outcome(answer, sinceBefore), expected) << answer << (sinceBefore ? " since before" : " after");
}

TEST_F(Saving, ACancelledOrRefusedSaveLeavesTheOlderFile)
{
    PutFile(path, "older");
    desktop.choice.reset();
    EXPECT_EQ(Save(), "");

    desktop.choice = InHome("no/such/folder.ZEPHConfig");
    // The file cannot be created in a folder that does not exist, and this shows before any memory
    // is read.
    EXPECT_EQ(Save(), "Configuration was not saved - ");
    EXPECT_EQ(amplifier.Heard(), "^sn;");

    desktop.choice = path;
    RadioState::setStatus(FirmwareStatus::BootLoader);
    EXPECT_EQ(Save(), "Configuration was not saved - ");
    // In the boot loader the amplifier is not asked for its number, so the offered name begins
    // with the date.
    EXPECT_TRUE(desktop.offered.endsWith("/20240305T091502.ZEPHConfig"));
    EXPECT_EQ(amplifier.received, "");
    ExpectOnlyTheOlderFile();
}

TEST_F(Saving, AFullDiskIsReportedWhereverItStrikes)
{
    // The first number is how many bytes a file may grow to, and moves the failure from one part
    // of the file to the next. The last one is a single byte short of the full 39484, so only the
    // very end fails.
    const std::tuple<rlim_t, QString, QStringList> cases[] = {
        {100, "Error saving creation time.", {}},
        {200, "Error writing ZEPH Utility Revision info", {}},
        {250, "Error writing Firmware Revision", {}},
        {280, "Error writing ZEPH Serial Number.", {}},
        {20'000, "Error saving EEPROM Data.", {QString("Error %1 writing EEPROM data to file.").arg(EFBIG)}},
        {39'483, "Error saving EEPROM Data.", {}},
    };
    PutFile(path, "older");
    // Passing the limit raises this signal, which would end the process by default. Ignored, it
    // lets the write fail with EFBIG instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    for (const auto& [room, reason, messages] : cases) {
        const rlimit limit{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        const QString status = Save();
        // The limit holds for every file the process writes, so it is lifted before the checks.
        // Keeping the hard limit unchanged is what allows this.
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(status, "Configuration was not saved - " + reason);
        EXPECT_EQ(desktop.messages, messages);
        ExpectOnlyTheOlderFile();
    }
    std::signal(SIGXFSZ, handler);
}

TEST_F(Saving, APulledCableEndsItAtItsNextRequestAndKeepsTheOlderFile)
{
    // The address is that of the block that could not be read: the ninth bank read starts at 8 *
    // 32 = 256, shown as 001.000. A cable pulled at the serial number is reported at the first
    // block.
    const std::tuple<QByteArray, int, QString> points[] = {
        {"^sn;", 1, "000.000"}, {"^sn;", 2, "000.000"},   {"^ERP", 9, "001.000"},
        {"^ERS", 1, "000.000"}, {"^ERS", 256, "063.192"},
    };
    for (const auto& [start, count, address] : points) {
        SCOPED_TRACE(start.toStdString() + ' ' + std::to_string(count));
        PlugIn();
        ASSERT_TRUE(port.Open(kAmplifierPort));
        PutFile(path, "older");
        UnplugAt(start, count);
        EXPECT_EQ(Save(), "Configuration was not saved - Error reading EEPROM Data.");
        EXPECT_LT(Now() - unpluggedAt.value(), 5s);
        EXPECT_EQ(desktop.messages, QStringList("*Unable to read EEPROM address " + address + '\n' + lostPort));
        EXPECT_THAT(statusLines, testing::Contains(lostPort));
        ExpectOnlyTheOlderFile();
    }
}

TEST_F(Saving, AFileThatCannotBePutInPlaceIsNotSaved)
{
    // A folder now has the name of the target, with a file in it, so the reading succeeds and only
    // the last step of putting the file in place fails.
    During("^ERS", [this] { PutFile(path + "/in the way", ""); });
    EXPECT_EQ(Save(), "Configuration was not saved - Error saving EEPROM Data.");
}

} // namespace
