/*
 * Runs complete firmware loads from the Send button against a simulated amplifier and its boot
 * loader, and checks the bytes on the line, the resulting flash, the status lines and the
 * messages. Faults come in through hooks: toBootLoader and fromBootLoader change or drop single
 * bytes, tamper edits the reply to a command, and onStatusLine acts when the load reaches a given
 * point. The hooks on the amplifier outlast a load, so a test with several cases replaces the
 * amplifier or sets the hooks anew before the next one.
 */
#include "dialogs/ProgressWin.h"
#include "firmware/FirmwareFixture.h"
#include "firmware/PrepareZEPH.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using testing::IsSupersetOf;

const QByteArray kSmallFile = ":0408000000001234AE\n:04088000010203046A\n:0109000055A1\n:00000001FF\n";
const QString kComplete = "Firmware load is complete";
const QString kFailed = "Firmware load failed";

// A replacement of std::nullopt makes the wanted byte vanish instead of changing it.
BootLoader::Noise Replacing(char wanted, std::optional<char> replacement)
{
    return [=](char byte) { return byte == wanted ? replacement : byte; };
}

// Loses every `lost`th byte and garbles every `garbled`th.
BootLoader::Noise Noisy(int lost, int garbled)
{
    // The count lives in the closure and runs on from load to load. A byte whose number divides by
    // both is lost, as that test comes first. The return type is spelled out because the two
    // returns differ in type.
    return [=, count = 0](char byte) mutable -> std::optional<char> {
        if (++count % lost == 0)
            return std::nullopt;
        return count % garbled == 0 ? static_cast<char>(byte ^ 0x14) : byte;
    };
}

class Load : public FirmwareTest {
protected:
    void StartWith(const SampleFirmware& firmware)
    {
        firmware.PutInto(folder);
        Start();
    }

    // A fresh amplifier, and the program started anew with it.
    void StartOver(const SampleFirmware& firmware)
    {
        // The window goes first, so that the old program is gone before its amplifier is replaced.
        // PlugIn undoes the Unplug of an earlier case.
        window.reset();
        amplifier = {};
        PlugIn();
        desktop.messages.clear();
        StartWith(firmware);
    }

    // Has an event handled every tenth of a second from now on, and keeps the longest that one waited.
    void Beat()
    {
        // The due time is fixed when the event is set, so an event due at 100 ms and handled at
        // 350 ms counts as a wait of 250 ms. The chain keeps setting itself up again; clearing
        // onBeat ends the callback but not the beat.
        const Duration due = Now() + 100ms;
        clock.After(100ms, [this, due] {
            longestWait = std::max(longestWait, Now() - due);
            if (onBeat)
                onBeat();
            Beat();
        });
    }

    // What failed loads share: the failure is reported exactly once, success not at all, and the
    // window is usable again with the progress window gone.
    void ExpectFailure()
    {
        EXPECT_EQ(statusLines.count(kFailed), 1);
        EXPECT_THAT(statusLines, Not(Contains(kComplete)));
        EXPECT_EQ(statusLines.last(), "Ready");
        EXPECT_TRUE(Enabled("SendZEPHButton"));
        EXPECT_FALSE(ProgressWin::Existing());
    }

    // Refers into amplifier, which `amplifier = {}` assigns in place, so the reference stays good
    // after a test has replaced the amplifier's state.
    BootLoader& bootLoader = amplifier.bootLoader;
    Duration longestWait{};
    std::function<void()> onBeat;
};

TEST_F(Load, PutsExactlyThisOnTheLineAndRestoresTheSpeed)
{
    amplifier.baudRate = 9600;
    amplifier.values["RV"] = "01.23";
    PutFile(folder + "zeph100fw0123.hex", kSmallFile);
    Start();
    Send();

    const QByteArray erased(128, '\xFF');
    // Builds one block as it goes over the line: the data, filled up with erased bytes to 128, and
    // then four bytes of trailer.
    const auto block = [&](const char* start, const char* end) {
        return (QByteArray::fromHex(start) + erased).first(128) + QByteArray::fromHex(end);
    };
    // The trailer is the address, low byte first, and a byte that brings the sum of the 132 bytes
    // to zero modulo 256. For 0x880 the data add up to 0x8E and the address to 0x88, together 0x16
    // modulo 256, hence 0xEA. The block at 0x800 goes last, with 02 as its third address byte, and
    // carries the filled-in checksum word 8E82.
    const QByteArray blocks = block("01020304", "800800EA") + block("55", "00090021") + block("8E821234", "0008021C");
    EXPECT_TRUE(amplifier.received.contains(";^brp3;;^LD;;.;D" + blocks + ";;"));
    EXPECT_EQ(bootLoader.blocks.size(), 3);
    EXPECT_TRUE(amplifier.Heard().contains("^tu;PS1;^brp1;"));
    EXPECT_EQ(amplifier.baudRate, 9600);

    const QString identified = "ZEPH100 revision 01.23. RS-232 speed 9600 bps.";
    EXPECT_THAT(statusLines, ElementsAre(identified, "Sending firmware file \"zeph100fw0123.hex\" to ZEPH100",
                                         "Loaded firmware revision 01.23\nZEPH100 responded with revision 01.23",
                                         kComplete, identified, "Ready"));
    EXPECT_THAT(desktop.messages, IsEmpty());
    EXPECT_FALSE(ProgressWin::Existing());
    EXPECT_TRUE(Enabled("SendZEPHButton"));
}

TEST_F(Load, AFullImageArrivesByteForByteAlsoOverABadLine)
{
    SampleFirmware firmware{123, BootLoader::kFlashSize};
    StartWith(firmware);
    Send();
    EXPECT_TRUE(bootLoader.flash == firmware.Image());
    // 1003 blocks of 128 bytes are 128384 bytes, the span from 0x800 to 0x1FD80.
    EXPECT_EQ(bootLoader.blocks.size(), 1003);
    EXPECT_EQ(Installed(), "01.23");

    firmware.revision = 124;
    // The file arrives after the program has started, so this load also shows that a press of Send
    // looks through the folder again.
    firmware.PutInto(folder);
    bootLoader.toBootLoader = Noisy(5003, 7001);
    bootLoader.fromBootLoader = Noisy(197, 301);
    Send();
    EXPECT_TRUE(bootLoader.flash == firmware.Image());
    // The count runs on from the first load, so 2 * 1003 are the sends that both loads need anyway
    // and what lies above them are repeats.
    EXPECT_GT(bootLoader.blocks.size(), 2 * 1003 + 50);
    EXPECT_THAT(statusLines, Contains(kComplete));
    EXPECT_EQ(Installed(), "01.24");
}

TEST_F(Load, AStrayAcknowledgementHidesNoRejectedBlock)
{
    const SampleFirmware firmware;
    StartWith(firmware);
    // The download request is answered with "DA", and the first block is garbled.
    amplifier.tamper = [&](const QByteArray&, Amplifier::Reply& reply) {
        if (amplifier.received.endsWith("^LD;;.;"))
            reply.bytes += 'D';
    };
    // The boot loader's own D turns into the stray A, right behind the D that tamper has added. If
    // that A were taken as the answer to the first block, the garbling of this block would go
    // unnoticed and the flash would differ from the image.
    bootLoader.fromBootLoader = Replacing('D', 'A');
    bootLoader.toBootLoader = [count = 0](char byte) mutable { return ++count == 50 ? char(byte ^ 1) : byte; };
    // The pause at each status line gives the stray byte time to arrive before the first block
    // goes out.
    onStatusLine = [](const QString&) { SleepCurrentThread(5ms); };
    Send();
    EXPECT_TRUE(bootLoader.flash == firmware.Image());
    EXPECT_THAT(statusLines, Contains(kComplete));
}

TEST_F(Load, AnAnswerThatComesTooLateCountsForNoOtherBlock)
{
    const SampleFirmware firmware;
    StartWith(firmware);
    // The answers after it wait too. It comes after the first fill byte, after many, or after the second send.
    for (const Duration delay : {2050ms, 9000ms, 16'000ms}) {
        SCOPED_TRACE(delay.count());
        bootLoader.blocks.clear();
        // Holds back answers while exactly five blocks have arrived. The blocks are cleared for
        // each delay, so the count starts from zero every time.
        bootLoader.lateness = [&] { return bootLoader.blocks.size() == 5 ? delay : 0ms; };
        Send();
        EXPECT_TRUE(bootLoader.flash == firmware.Image());
        EXPECT_THAT(statusLines, Contains(kComplete));
    }
}

TEST_F(Load, BrokenOffItFailsAfterFiveSendsAndTheNextPressCompletesIt)
{
    const SampleFirmware firmware;
    StartWith(firmware);
    Globals.m_Verbose = true;
    // Ten blocks get through and then the line to the boot loader goes dead. The block at 0x800 is
    // kept for the end, so the ten run from 0x880 to 0xD00 and the eleventh, at 0xD80 or 3456, is
    // the one that fails.
    bootLoader.toBootLoader = [&](char byte) {
        return bootLoader.blocks.size() < 10 ? std::optional(byte) : std::nullopt;
    };
    Send();
    ExpectFailure();
    EXPECT_THAT(statusLines, Contains("Firmware Block write failed at address: 3456"));
    EXPECT_EQ(amplifier.received.count(firmware.Image().mid(3456 - 0x800, 128)), 5);
    EXPECT_EQ(Installed(), "--");

    bootLoader.toBootLoader = nullptr;
    bootLoader.SwitchOff();
    // The first load did send ^LD;, so what was received has to be emptied before the check below
    // can speak for the second press alone.
    amplifier.Forget();
    Send();
    EXPECT_THAT(statusLines, IsSupersetOf<QString>({kComplete, "Total number of block retries was 5"}));
    EXPECT_FALSE(amplifier.received.contains("^LD;"));
    EXPECT_TRUE(bootLoader.flash == firmware.Image());
}

TEST_F(Load, ABadFileNeverReachesTheAmplifier)
{
    const QByteArray good = SampleFirmware().HexFile();
    const QString unverified = "Verification of firmware file \"zeph100fw0123.hex\" failed";
    // The number says how many message boxes the file brings up; the first five faults show in the
    // status line only. In the fifth file 0xFABE and the erased words' 0x0542 already add up to
    // zero, so the first word would have to be zero.
    const std::tuple<QByteArray, QString, int> files[] = {
        {":0109000055A2\n" + good, "intel hex line checksum error", 0},
        {good.left(good.lastIndexOf("\r\n:")), "Missing intel hex end-of-file record", 0},
        {HexLine(9, 0) + good, "Unrecognized intel hex record type", 0},
        {HexLine(0, 0x8000, "more") + good, "Input hex file is corrupt, check sum is not zero", 0},
        {":040800000000FABE3C:00000001FF", "The computed checksum reconciliation word is zero", 0},
        {good.left(1000), unverified, 1},
        {SampleFirmware().Image(), unverified, 1},
    };
    StartWith({});
    for (const auto& [content, line, boxes] : files) {
        SCOPED_TRACE(line.toStdString());
        PutFile(folder + "zeph100fw0123.hex", content);
        desktop.messages.clear();
        Send();
        ExpectFailure();
        EXPECT_THAT(statusLines, Contains(line));
        EXPECT_EQ(desktop.messages, QStringList(boxes, "ERROR: Bad character in BIN file"));
        EXPECT_FALSE(amplifier.received.contains("^LD;"));
    }
}

TEST_F(Load, EveryFaultOfTheAmplifierEndsInItsMessageAndAFailure)
{
    // One wrong byte in place of D is reported as no response, while a long run of wrong bytes is
    // reported as an incorrect one. The case with the 01.24 file has to stay last: the file
    // remains in the folder and, as the newest, would be taken by later loads.
    const std::pair<std::function<void()>, QString> faults[] = {
        {[&] { bootLoader.fromBootLoader = Replacing('.', '?'); }, "ZEPH failed to enter firmware load mode"},
        {[&] { bootLoader.fromBootLoader = Replacing('D', '?'); }, "ZEPH did not respond to firmware load request"},
        {[&] {
             bootLoader.fromBootLoader = Replacing('D', std::nullopt);
             amplifier.tamper = [&](const QByteArray&, Amplifier::Reply& reply) {
                 if (amplifier.received.endsWith(".;"))
                     reply = {';' + QByteArray(21'000, '?'), 0ms, 740us};
             };
         },
         "ZEPH responded incorrectly to firmware load request"},
        {[&] { bootLoader.fromBootLoader = Replacing('B', 'A'); },
         "ZEPH100 did not acknowledge end of download.  Firmware load failed. Verify file source and revision."},
        {[&] { PutFile(folder + "zeph100fw0124.hex", SampleFirmware().HexFile()); },
         "Loaded firmware revision \"01.24\". ZEPH100 responded with revision \"01.23\""},
    };
    // The fresh amplifier drops the hooks of the case before, so that each fault acts alone.
    for (const auto& [arrange, message] : faults) {
        SCOPED_TRACE(message.toStdString());
        amplifier = {};
        desktop.messages.clear();
        StartWith({});
        arrange();
        Send();
        ExpectFailure();
        EXPECT_THAT(desktop.messages, ElementsAre(message));
    }
}

TEST_F(Load, FailsIfTheNewFirmwareDoesntIdentifyItself)
{
    StartWith({});
    // The identification is emptied once sending has begun. Any earlier and the load would already
    // fail when it identifies the amplifier at its start.
    onStatusLine = [&](const QString& line) {
        if (line.startsWith("Sending"))
            amplifier.identification.clear();
    };
    Send();
    ExpectFailure();
    EXPECT_THAT(desktop.messages, ElementsAre(kFailed));
    EXPECT_TRUE(amplifier.Heard().contains("^I;PS1;"));
}

TEST_F(Load, NeedsAFileAndAZeph)
{
    StartWith({});
    QFile::remove(folder + "zeph100fw0123.hex");
    Send();
    EXPECT_EQ(Available(), "missing");

    Press(*window, "SendZEPHButton");
    Globals.m_device = "OTHER";
    DoEvents(250ms);
    // The file is still missing at the second press, yet only the device is complained about, so
    // the device is checked before the files.
    EXPECT_THAT(desktop.messages,
                ElementsAre("One or more required firmware files is missing.\n\nCopy new files from Quendral server",
                            "Connected device does not appear\n to be an Quendral ZEPH"));
    EXPECT_FALSE(amplifier.received.contains("^LD;"));
    EXPECT_TRUE(Enabled("SendZEPHButton"));
}

TEST_F(Load, HasTheLineAndTheWindowToItself)
{
    const SampleFirmware firmware;
    StartWith(firmware);
    // Both ways of closing are tried during the load. They have to be held back until it is
    // complete, when the window is still visible, and take effect afterwards.
    onStatusLine = [&](const QString& line) {
        if (line.startsWith("Sending")) {
            EXPECT_FALSE(Enabled("TabPanel1"));
            EXPECT_EQ(Installed(), "Loading");
            window->close();
            Find<QAction>(*window, "FileQuit").trigger();
        } else if (line == kComplete) {
            EXPECT_TRUE(window->isVisible());
        }
    };
    // Its timer runs out in the middle of the load.
    clock.After(240ms, [&] { Press(*window, "GetRevButton"); });
    Send();
    EXPECT_THAT(statusLines, Contains(kComplete));
    // One send for each block: a command from the other button in the middle of the download would
    // have spoiled a block and forced a repeat.
    EXPECT_EQ(bootLoader.blocks.size(), firmware.size / 128);
    EXPECT_TRUE(Enabled("GetRevButton"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Load, APulledCableEndsItWithinFiveSecondsWhereverItIsPulled)
{
    const SampleFirmware firmware;
    // The block at 0x800 goes last and ends the download, so it is not counted among the data
    // blocks. Pulling the cable after this many blocks therefore hits that final one.
    const int dataBlocks = static_cast<int>(firmware.size / 128) - 1;
    // At the first byte for the boot loader for which `when` holds.
    const auto unplugAt = [&](const std::function<bool(char byte)>& when) {
        // `when` is copied because it is a reference parameter and the filter outlives this call.
        // The check of unpluggedAt keeps the cable from being pulled twice.
        bootLoader.toBootLoader = [&, when](char byte) {
            if (!unpluggedAt && when(byte))
                Unplug();
            return byte;
        };
    };
    const auto atBlock = [&](int count) { unplugAt([&, count](char) { return bootLoader.blocks.size() == count; }); };
    // A load identifies the amplifier three times, at the press, at its start and after the new
    // firmware is in, so the second argument of UnplugAt picks the moment.
    const struct {
        const char* where;
        std::function<void()> arrange;
        QString message; // Empty for none.
    } points[] = {
        {"as the press identifies the amplifier", [&] { UnplugAt("^I;", 1); }, ""},
        {"as the load identifies the amplifier", [&] { UnplugAt("^I;", 2); }, ""},
        {"as the boot loader starts", [&] { UnplugAt("^LD;"); }, "ZEPH failed to enter firmware load mode"},
        {"at a probe", [&] { unplugAt([](char byte) { return byte == '.'; }); },
         "ZEPH failed to enter firmware load mode"},
        {"at the download request", [&] { unplugAt([](char byte) { return byte == 'D'; }); },
         "ZEPH did not respond to firmware load request"},
        {"among the blocks", [&] { atBlock(3); }, ""},
        {"at the end of the download", [&] { atBlock(dataBlocks); },
         "ZEPH100 did not acknowledge end of download.  Firmware load failed. Verify file source and revision."},
        {"as the new firmware starts", [&] { UnplugAt("^I;", 3); }, kFailed},
    };
    std::optional<Duration> reportedAt;
    for (const auto& [where, arrange, message] : points) {
        SCOPED_TRACE(where);
        StartOver(firmware);
        onStatusLine = [&](const QString& line) {
            if (line == lostPort)
                reportedAt = Now();
        };
        arrange();
        Send();
        // Stops the test here if either time is absent, as both are dereferenced below.
        ASSERT_TRUE(unpluggedAt && reportedAt);
        EXPECT_LT(*reportedAt - *unpluggedAt, 5s);
        // Where the load has a message of its own, the lost port is added to it on a new line
        // instead of opening a second box. Without one, the loss shows in the status line alone.
        EXPECT_EQ(desktop.messages, message.isEmpty() ? QStringList() : QStringList(message + '\n' + lostPort));
        EXPECT_THAT(statusLines, Not(Contains(kComplete)));
        EXPECT_TRUE(Enabled("SendZEPHButton"));
        EXPECT_FALSE(PrepareZEPH::Existing());
        EXPECT_FALSE(ProgressWin::Existing());
    }
}

TEST_F(Load, TheWindowAnswersWithinASecondThroughoutAndWaitsForTheLoadToClose)
{
    const struct {
        const char* load;
        std::function<void()> arrange;
        QString outcome; // a status line or a message
    } loads[] = {
        {"an ordinary one", [] {}, kComplete},
        {"one whose boot loader never answers the request", [&] { bootLoader.fromBootLoader = Replacing('D', {}); },
         "ZEPH did not respond to firmware load request"},
        {"one whose boot loader never answers", [&] { bootLoader.fromBootLoader = [](char) { return std::nullopt; }; },
         "ZEPH failed to enter firmware load mode"},
        {"one whose amplifier falls silent as its boot loader starts",
         [&] {
             amplifier.tamper = [&](const QByteArray& command, Amplifier::Reply&) {
                 amplifier.silent = command == "^LD;";
             };
         },
         "ZEPH failed to enter firmware load mode"},
        {"one whose blocks go unanswered",
         [&] {
             // std::exchange returns the value from before this byte, so the D itself still passes
             // and is answered, and what follows it is swallowed. The first block sent is the one
             // at 0x880, hence address 2176 in the message.
             bootLoader.toBootLoader = [downloading = false](char byte) mutable -> std::optional<char> {
                 if (std::exchange(downloading, downloading || byte == 'D'))
                     return std::nullopt;
                 return byte;
             };
         },
         "Firmware Block write failed at address: 2176"},
    };
    for (const auto& [load, arrange, outcome] : loads) {
        SCOPED_TRACE(load);
        StartOver({});
        arrange();
        bool tabsUsable = false;
        bool closing = false;
        // Does nothing until the progress window shows that the load is running. The close is
        // asked for once, at the first such beat, while the tabs are checked at each of them and a
        // single usable moment is remembered.
        onBeat = [&] {
            if (!ProgressWin::Existing())
                return;
            tabsUsable = tabsUsable || Enabled("TabPanel1");
            if (!std::exchange(closing, true))
                window->close();
        };
        longestWait = {};
        Beat();
        Send();
        onBeat = nullptr;
        EXPECT_LT(longestWait, 1s);
        // An outcome may be a status line or a message, so both lists are searched as one.
        EXPECT_THAT(statusLines + desktop.messages, Contains(outcome));
        EXPECT_EQ(statusLines.last(), "Ready");
        EXPECT_TRUE(closing);
        EXPECT_FALSE(tabsUsable);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(Load, TraceShowsTheExchangeAndLeavesTheWindowOpen)
{
    // 256 bytes make two blocks. The three sends in the log are the first block, whose 50th byte
    // on the line is lost, its repeat and the final block.
    StartWith({.size = 256});
    Globals.m_TraceMode = Globals.m_Verbose = true;
    // Answers in lower case must be understood like those in upper case; they appear in the log as
    // they came.
    bootLoader.fromBootLoader = [](char byte) { return static_cast<char>(std::tolower(byte)); };
    bootLoader.toBootLoader = [count = 0](char byte) mutable {
        return ++count == 50 ? std::nullopt : std::optional(byte);
    };
    Send();

    const ProgressWin* progress = ProgressWin::Existing();
    ASSERT_TRUE(progress);
    // A block is 132 bytes, or 264 hex digits, which are shortened to keep the expected text
    // readable.
    const QString log = progress->ActivityLog->toPlainText().replace(QRegularExpression("0x[0-9A-F]{264}"), "0x..");
    EXPECT_EQ(log, R"(Quendral ZEPH Utility for Linux Revision 1.0.0
ZEPH100 revision 01.19.  RS232 speed 38400 bit/s.
Starting firmware load
Verifying file "zeph100fw0123.hex"
"zeph100fw0123.hex" verification succeeded
Preparing ZEPH100 for firmware download
Send "^LD;"
Timer Elapsed 2000 ms
Send "D"
Response "d" 1 ms
Sending firmware file "zeph100fw0123.hex" to ZEPH100
Send 132 bytes 0x..
Response "" 2017 ms
Send 132 bytes 0x..
Response "a" 35 ms
Send 132 bytes 0x..
Response "b" 35 ms
Waiting 2 seconds for reset to complete
Verifying firmware load
Loaded firmware revision 01.23
ZEPH100 responded with revision 01.23
Firmware load is complete
Click "Close" to close this window
)");
    EXPECT_THAT(statusLines, IsSupersetOf<QString>({"Regained synchronization with n after 1 bytes",
                                                    "Resynchronized at block 0, response n, sent 1, 2 attempts",
                                                    "Greatest number of retries for any block was 1"}));
    EXPECT_TRUE(progress->CloseIt->isEnabled());
    EXPECT_EQ(progress->ProgressBar1->value(), progress->ProgressBar1->maximum());
}

} // namespace
