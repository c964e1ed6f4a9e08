/*
 * Checks that a saved configuration file is written back to a simulated amplifier completely, or
 * refused before anything is written. The fixture first saves a file through the page, and the
 * tests then restore that file or an edited copy of it. Before a restore both simulated memories
 * are filled with 0xAA, so a byte that was never written, or was written where it should not be,
 * shows up in the comparison. Later tests lose, delay or falsify replies, or pull the cable, and
 * check that a lost write is either made good or reported.
 */
#include "config/ConfigFile.h"
#include "config/ConfigTest.h"
#include "dialogs/ProgressWin.h"
#include "link/EepromFraming.h"

#include <QPlainTextEdit>
#include <QProgressBar>

namespace {

const QString kIncomplete =
    "The configuration file is incomplete.\n\nCannot restore ZEPH100 from an incomplete configuration file.";
const QString kOtherAmplifier = "The Serial Number within the restore file\n"
                                "does not match the Serial Number of your ZEPH100.\n\nRestore cannot continue.";

// The file with a last line that matches the rest again.
QByteArray Resealed(const QByteArray& file)
{
    // The text up to the first "CRC32" is kept and what follows it is dropped. Line ends are left
    // out of the sum, so a file whose line ends alone have changed still matches its old last
    // line.
    const QByteArray rest = file.left(file.indexOf("CRC32"));
    return rest + CrcLine(CalcCrc32(0, QByteArray(rest).replace("\r\n", ""))) + "\r\n";
}

class Restoring : public ConfigTest {
protected:
    Restoring()
    {
        // Restoring needs a file, and making it through the page keeps the tests in step with what
        // a save really writes.
        Press(page, "SaveConfigButton");
        saved = FileContent(path);
    }

    // Restores into memories of 0xAA, and gives the last status line.
    QString Restore(const QByteArray& file)
    {
        PutFile(path, file);
        // 0xAA stands for "not written": the expectations count on finding it wherever a restore
        // must leave the memory alone.
        amplifier.memory.bankEeprom.fill('\xAA');
        amplifier.memory.serialEeprom.fill('\xAA');
        amplifier.Forget();
        statusLines.clear();
        desktop.messages.clear();
        Press(page, "RestoreConfigButton");
        // The progress window must be gone by the time the button press returns, whatever the
        // outcome.
        EXPECT_EQ(ProgressWin::Existing(), nullptr);
        return statusLines.isEmpty() ? QString() : statusLines.last();
    }

    void ExpectRestored(const QByteArray& file)
    {
        // A new memory holds what the fixture saved. The first 32 bank bytes and the serial bytes
        // from 0x37FF to 0x3FFF are not restored, so they must still be 0xAA; that range is 0x801
        // bytes and takes in the fault table at 0x3800.
        AmplifierMemory expected;
        expected.bankEeprom.replace(0, 32, QByteArray(32, '\xAA'));
        expected.serialEeprom.replace(0x37FF, 0x801, QByteArray(0x801, '\xAA'));
        EXPECT_EQ(Restore(file), "Configuration was restored");
        EXPECT_EQ(amplifier.memory.bankEeprom, expected.bankEeprom);
        // Comparing inside EXPECT_TRUE keeps 16 KB of bytes out of the output when it fails.
        EXPECT_TRUE(amplifier.memory.serialEeprom == expected.serialEeprom);
    }

    void ExpectRefused(const QByteArray& file, const QStringList& messages)
    {
        EXPECT_EQ(Restore(file), "Configuration was not restored");
        EXPECT_EQ(desktop.messages, messages);
        // A refusal may ask for the serial number and send PS1, but nothing else. Cutting at 20
        // characters only shortens what a failure prints, as one more command already makes the
        // texts differ.
        EXPECT_EQ(amplifier.Heard().left(20), "^sn;PS1;");
    }

    QByteArray Edited(const QByteArray& from, const QByteArray& to) const
    {
        // An edit that matched nothing would test the untouched file, and one that matched twice
        // would change more than its case says.
        EXPECT_EQ(saved.count(from), 1) << from.toStdString();
        return QByteArray(saved).replace(from, to);
    }

    // Gives the text from the first match of start to the end of that line, line end included. The
    // start must occur in the file.
    QByteArray Line(const QByteArray& start) const
    {
        const QByteArray rest = saved.mid(saved.indexOf(start));
        return rest.left(rest.indexOf('\n') + 1);
    }

    // Gives the time of the first command with this text, which must have been heard, since the
    // result of the search is used without a check.
    Duration TimeOf(const QByteArray& command) const
    {
        return std::ranges::find(amplifier.commands, command, &Amplifier::Command::text)->time;
    }

    QByteArray saved;
};

TEST_F(Restoring, WritesTheFileBackThenResetsTheAmplifier)
{
    // This runs while the reset command is being answered, the one moment when the progress window
    // is still open and its log is complete.
    amplifier.tamper = [](const QByteArray& command, Amplifier::Reply&) {
        if (command != "^RS;")
            return;
        const ProgressWin& progress = *ProgressWin::Existing();
        EXPECT_EQ(progress.ProgressBar1->text(), "100%");
        EXPECT_EQ(progress.ActivityLog->toPlainText(),
                  "Verifying configuration file\nRestoring configuration\nWaiting 3 seconds for reset\n");
    };
    ExpectRestored(saved);
    // These two counts make the 240 writes that the tests of lost and late replies reckon with.
    EXPECT_EQ(amplifier.Heard().count("^EWP"), 16);
    EXPECT_EQ(amplifier.Heard().count("^EWS"), 224);
    EXPECT_FALSE(amplifier.Heard().contains("^ER"));
    ASSERT_TRUE(amplifier.Heard().endsWith(";^RS;PS1;"));
    // The amplifier gets at least three seconds to reset before the next command.
    EXPECT_GE(TimeOf("PS1;") - TimeOf("^RS;"), 3s);
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
}

TEST_F(Restoring, TakesAFileWhoseEveryWrittenByteIsThere)
{
    // These files differ from the saved one only in ways that do not matter to the bytes written
    // back. The damaged fault table line is harmless because that part of the memory is not
    // restored, and the lines out of range must not disturb the result either.
    const std::pair<const char*, QByteArray> files[] = {
        {"LF line ends", QByteArray(saved).replace("\r", "")},
        {"lower case", Resealed(saved.toLower().replace("crc32", "CRC32")).toLower()},
        {"no serial number", Resealed(Edited(Line("ZEPH100 Serial"), ""))},
        {"a comment outside ASCII", Resealed("*\xE2\x82\xAC\xFF\r\n" + saved)},
        {"damage in the fault table", Resealed(Edited("MEM3 3800 40 38", "MEM3 3800 40 ??"))},
        {"lines out of range", Resealed(Edited("CRC32", "MEM2 04 00 01 00\r\nMEM2 01 FF 02 0000\r\n"
                                                        "MEM3 3FFF 02 0000\r\nMEM3 FFFF 01 00\r\nCRC32"))},
    };
    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        ExpectRestored(file);
    }
}

TEST_F(Restoring, RefusesAnIncompleteFile)
{
    QByteArray rubbish;
    for (int index = 0; index < 5000; ++index)
        rubbish += static_cast<char>(index * index / 7);
    // Most of these are resealed, so that the CRC matches and the refusal has to come from the
    // check of the lines themselves. Splitting or joining lines needs no new seal, as line ends
    // are not part of the sum.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", ""},
        {"rubbish", rubbish},
        {"cut off", saved.left(20'000)},
        {"cut off after the first memory line", saved.left(saved.indexOf("MEM2 00 20"))},
        {"no last line end", saved.chopped(2)},
        {"a line split in two", Edited("MEM3 0100 40 0102", "MEM3 0100 40 0102\r\n")},
        {"two lines joined", Edited("\r\nMEM2 02 40", "MEM2 02 40")},
        {"a bank line missing", Resealed(Edited(Line("MEM2 03 E0"), ""))},
        {"the last written line missing", Resealed(Edited(Line("MEM3 37C0"), ""))},
        {"a short count", Resealed(Edited("MEM2 01 00 20", "MEM2 01 00 10"))},
        {"a long count", Resealed(Edited(Line("MEM2 01 00"), "MEM2 01 00 21 " + QByteArray(66, '0') + "\r\n"))},
        {"no digit", Resealed(Edited("MEM3 0100 40 01", "MEM3 0100 40 0G"))},
        {"a blank too many", Resealed(Edited("MEM2 01 00", "MEM2 01  00"))},
    };
    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        ExpectRefused(file, {kIncomplete});
    }
    // A CRC with a digit missing also counts as incomplete, but is reported in a text with other
    // line breaks.
    ExpectRefused(Edited("0xD6421182", "0xD642118"),
                  {"The configuration file is incomplete.\nCannot restore ZEPH100 from an incomplete \n"
                   "configuration file."});
}

TEST_F(Restoring, RefusesAModifiedFile)
{
    const QString modified = "The configuration file has been modified since it\n"
                             "was written. Cannot restore ZEPH100 from a modified \nconfiguration file.";
    // The message shows the sums without leading zeros, so 0x00421182 appears as 0x421182.
    ExpectRefused(Edited("0xD6421182", "0x00421182"),
                  {"CRC compare failure, expected 0x421182, computed 0xD6421182", modified});

    const QByteArray changed = Edited("MEM3 0100 40 01", "MEM3 0100 40 02");
    // The last ten characters of a sealed file are the eight digits of its CRC and the line end.
    // Going through a number drops leading zeros, as the message does.
    const QString computed = QString::number(Resealed(changed).right(10).trimmed().toUInt(nullptr, 16), 16).toUpper();
    ExpectRefused(changed, {"CRC compare failure, expected 0xD6421182, computed 0x" + computed, modified});

    // The CRC line itself still matches here, so the line added after it has to be noticed
    // separately, and no compare failure is reported.
    ExpectRefused(saved + Line("MEM2 01 00"), {"The configuration file has been modified since it was written.\n\n"
                                               "Cannot restore ZEPH100 from a modified configuration file."});
}

TEST_F(Restoring, AsksWhichAmplifierIsOnTheLineNow)
{
    amplifier.values["SN"] = "00124";
    ExpectRefused(saved, {kOtherAmplifier});

    // Moved line ends leave the CRC as it was.
    ExpectRefused(Edited("\r\nZEPH100 Serial", "ZEPH100 Serial"), {kOtherAmplifier});
    ExpectRefused(Edited("ZEPH100 Serial", "ZEPH100\r\n Serial"), {kOtherAmplifier});
    // Read only up to the line end, the split number would be 0012 and would match this amplifier,
    // although the file belongs to 00123.
    amplifier.values["SN"] = "00012";
    ExpectRefused(Edited("= 00123", "= 0012\r\n3"), {kOtherAmplifier});
}

TEST_F(Restoring, RefusesOtherNamesMissingFilesAndTheBootLoader)
{
    desktop.choice.reset();
    EXPECT_EQ(Restore(saved), "");

    desktop.choice = InHome("elsewhere/backup.txt");
    EXPECT_EQ(Restore(saved), "");
    EXPECT_EQ(desktop.messages, QStringList("This is not a valid ZEPHConfig file!\nRestore canceled."));
    // The folder is remembered even though the file chosen in it was refused.
    EXPECT_EQ(Globals.m_ConfigFolderPath, InHome("elsewhere/"));
    EXPECT_EQ(amplifier.received, "");

    // The ending passes in lower case, so this gets as far as opening the file, which does not
    // exist.
    desktop.choice = InHome("gone.zephconfig");
    EXPECT_EQ(Restore(saved), "Configuration was not restored");
    EXPECT_EQ(amplifier.Heard(), "PS1;");

    desktop.choice = path;
    RadioState::setStatus(FirmwareStatus::BootLoader);
    EXPECT_EQ(Restore(saved), "Configuration was not restored");
    EXPECT_EQ(amplifier.Heard(), "PS1;");
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
}

TEST_F(Restoring, TakesAnyReplyToAWriteButResendsOnlyFiveUnansweredOnes)
{
    // The content of a reply to a write does not matter, so even 240 odd ones cause no resend.
    Spoil("^EW", 240, 1, [](QByteArray& reply) { reply = "^EW?;"; });
    ExpectRestored(saved);
    EXPECT_EQ(amplifier.Heard().count("^EW"), 240);

    Spoil("^EW", 5, 7, Drop);
    ExpectRestored(saved);
    EXPECT_EQ(amplifier.Heard().count("^EW"), 245);

    Spoil("^EW", 6, 7, Drop);
    EXPECT_EQ(Restore(saved), "Configuration was not restored");
    // The sixth loss at every seventh write falls on write 6 * 7 = 42, and nothing may be written
    // after it.
    EXPECT_EQ(amplifier.Heard().count("^EW"), 42);
    EXPECT_EQ(desktop.messages.join("").section('\n', 0, 0), "Configuration was not restored");
    EXPECT_FALSE(amplifier.Heard().contains("^RS;"));
    EXPECT_TRUE(amplifier.Heard().endsWith("PS1;"));
}

TEST_F(Restoring, ALateStrayOrDamagedReplyDoesNotHideALostWrite)
{
    // This is the reply to a read of two bytes at 0x00C0 with one character changed.
    QByteArray damagedRead = *AmplifierMemory().Answer(FormatERCommand("^ERS", 0, 0xC0, 2).sliced(1).chopped(1));
    damagedRead.replace(12, 1, "F");
    const struct {
        const char* what;
        QByteArray after; // It strikes at the first command that begins so, once the bank writes have begun.
        Amplifier::Reply reply;
    } upsets[] = {
        {"a probe answered late", ";", {";", 130ms, 1ms}},
        {"a write answered late", "^EWS", {";", 2050ms}},
        {"a stray semicolon", ";", {";;", 0ms, 5ms}},
        {"a read's damaged reply", "^EWS0100", {damagedRead + ';', 0ms, 1ms}},
    };
    for (const auto& upset : upsets) {
        SCOPED_TRACE(upset.what);
        amplifier.tamper = [&, upsetDone = false, lost = false](const QByteArray& command,
                                                                Amplifier::Reply& reply) mutable {
            // The write to 01:00 is lost the first time.
            if (command.startsWith("^EWS0100") && !std::exchange(lost, true)) {
                // Putting back the 0xAA that Restore filled in undoes the write, and the empty
                // reply leaves it unanswered.
                amplifier.memory.serialEeprom.replace(0x100, 64, QByteArray(64, '\xAA'));
                reply = {};
            }
            // This comes second on purpose of order: for the damaged reply both conditions hold at
            // the same command, and the lost write must then get that reply instead of silence.
            if (!upsetDone && command.startsWith(upset.after) && amplifier.received.contains("^EWP")) {
                upsetDone = true;
                reply = upset.reply;
            }
        };
        ExpectRestored(saved);
        // An undisturbed restore reads nothing back. Here a few reads are allowed for finding out
        // whether a write arrived.
        EXPECT_LE(amplifier.Heard().count("^ER"), 3);
    }
}

TEST_F(Restoring, OneLateReplyCostsAtMostOneResend)
{
    const std::pair<QByteArray, int> lateOnes[] = {
        {";", 1}, {"^sn;", 1}, {"^EWP", 1}, {"^EWP", 16}, {"^EWS", 1}, {"^EWS", 100}, {"^EWS", 224},
    };
    for (const auto& [start, nth] : lateOnes) {
        SCOPED_TRACE(start.toStdString() + ' ' + std::to_string(nth));
        Late(start, nth);
        ExpectRestored(saved);
        EXPECT_THAT(desktop.messages, testing::IsEmpty());
        // The 240 writes and one resend.
        EXPECT_LE(amplifier.Heard().count("^EW"), 241);
    }
}

TEST_F(Restoring, SlowAnswersToProbesAreNoRepliesToWrites)
{
    bool takesWrites = true;
    amplifier.tamper = [&](const QByteArray& command, Amplifier::Reply& reply) {
        reply.delay = 150ms;
        if (command.startsWith("^EW") && !takesWrites) {
            // The bank writes are undone and left unanswered, while probes are still answered
            // after 150 ms. If such an answer passed for the reply to a write, the restore would
            // report success over a memory full of 0xAA.
            amplifier.memory.bankEeprom.fill('\xAA');
            reply = {};
        }
    };
    ExpectRestored(saved);

    takesWrites = false;
    EXPECT_EQ(Restore(saved), "Configuration was not restored");
    EXPECT_FALSE(amplifier.Heard().contains("^RS;"));
}

TEST_F(Restoring, APulledCableIsNeverTakenForARestore)
{
    const QString lost = "Configuration was not restored\n" + lostPort + ' ';
    const QString nothingWritten =
        lost + "Nothing has been written to the ZEPH100. Check the connection and restore the file again.";
    const QString inDoubt = lost + "The ZEPH100 may now hold a mixture of old and new settings. Check the connection "
                                   "and restore the file again.";
    // The message depends on whether a write has been sent. At the serial number nothing has been
    // written, but from the first bank write up to the reset the state of the memory is in doubt.
    const struct {
        QByteArray start;
        int count;
        QString message;
    } points[] = {{"^sn;", 1, nothingWritten}, {"^EWP", 1, inDoubt}, {"^EWS", 100, inDoubt}, {"^RS;", 1, inDoubt}};
    for (const auto& [start, count, message] : points) {
        SCOPED_TRACE(start.toStdString() + ' ' + std::to_string(count));
        PlugIn();
        ASSERT_TRUE(port.Open(kAmplifierPort));
        UnplugAt(start, count);
        EXPECT_EQ(Restore(saved), "Configuration was not restored");
        EXPECT_LT(Now() - unpluggedAt.value(), 5s);
        EXPECT_EQ(desktop.messages, QStringList(message));
        EXPECT_THAT(statusLines, testing::Contains(lostPort));
    }
}

TEST_F(Restoring, WritesWhatItVerifiedThoughTheFileChanges)
{
    Globals.statusLog = [this](const QString&) {
        statusLines << Globals.m_StatusText;
        // The file is replaced by another one with a valid CRC as soon as a status line appears.
        // Only the bytes that were read and verified before may reach the amplifier. The line
        // above keeps the status list filled, as Restore returns its last entry.
        PutFile(path, Resealed(Edited("MEM3 0100 40 01", "MEM3 0100 40 02")));
    };
    ExpectRestored(saved);
}

} // namespace
