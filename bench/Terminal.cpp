/*
 * Times the command tester's terminal when it already holds 1 MB of text: first typing a command,
 * then showing the reply as it comes in over a pseudo-terminal. The receiving time is set against
 * the time the bytes need at the port's speed, so the ratio shows what the display adds. This is
 * done once for text with line ends and once for text without.
 */
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "link/Transport.h"
#include "state/Globals.h"
#include "support/PtyAmplifier.h"
#include "terminal/CommandTesterPage.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr int kKilobytesHeld = 1024;
constexpr int kKilobytesSent = 12;

// An amplifier that answers any command with several seconds of text, the last of it a "!".
Amplifier Talkative(const QByteArray& kilobyte)
{
    Amplifier amplifier;
    // Captures by copy, since the function outlives the parameter.
    amplifier.tamper = [=](const QByteArray&, Amplifier::Reply& reply) {
        reply.bytes = kilobyte.repeated(kKilobytesSent) + '!';
    };
    return amplifier;
}

void Type(QWidget& field, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, c);
        QApplication::sendEvent(&field, &press);
        DoEvents();
    }
}

void BenchTerminalHolding(const QString& what, const QString& lineEnd)
{
    // 16 bytes 64 times is 1 KB, and exchanging the last ";" of each 16 for a line end below keeps
    // that size.
    const QByteArray kilobyte = QByteArray("^SV13800;^AN1;;;").repeated(64);
    PtyAmplifier amplifier(Talkative(kilobyte));
    SerialPort port;
    Require(port.Open(amplifier.Path()), "opening the port");
    Transport transport(port);
    CommandTesterPage page(transport);
    QObject::connect(&port, &SerialPort::DataAvailable, &page, &CommandTesterPage::Serial1_DataAvailable);
    page.resize(600, 500);
    page.show();
    for (int held = 0; held < kKilobytesHeld; ++held)
        page.TesterTermField->Append(QString(kilobyte).replace(";;;", ";;" + lineEnd), Qt::black);
    DoEvents();

    const QTextDocument& text = *page.TesterTermField->document();
    const Duration typing = TimeOf([&] { Type(*page.findChild<QWidget*>("TesterField"), "^sv;"); });
    // The document's last character is its closing paragraph separator, so the text's own last one
    // is at count - 2. The held text has no "!", so only the end of the reply can match.
    const Duration reply =
        TimeOf([&] { WaitUntil([&] { return text.characterAt(text.characterCount() - 2) == '!'; }); });
    ReportTime("terminal, " + what + ": typing", typing, 50ms);
    ReportRatio("terminal, " + what + ": receiving", reply, "wire time", WireTime(amplifier.Traffic(), port.BaudRate()),
                1.05);
}

} // namespace

void BenchTerminal()
{
    Globals.m_TabPanel = Tab::CommandTester;
    BenchTerminalHolding("1 MB of lines", "\n");
    BenchTerminalHolding("1 MB unbroken", ";");
}
