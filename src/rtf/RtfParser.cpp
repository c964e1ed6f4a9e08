/*
 * Drives the reading of a document: bytes become groups, commands and text, and the text goes to
 * the target. The state at the front of a stack holds the current formatting; an opening brace
 * pushes a copy and a closing one drops it. Commands go through DoCommand(), whose handlers come
 * back here for tables, styles and skipped groups. Those handlers consume their group's closing
 * brace themselves, and so must leave the group themselves.
 */
#include "rtf/RtfParser.h"

#include "platform/Text.h"
#include "rtf/RtfModule.h"
#include "rtf/RtfText.h"

#include <QSet>

using namespace RtfModule;

namespace {

constexpr int kFullProgress = 100;

// Real documents nest groups a few dozen deep. Every "{" of a damaged or hostile one would otherwise keep a state, and
// tens of megabytes of them would take gigabytes. Deeper groups are still counted, so that their text and braces are
// read as usual; their formatting changes the deepest state that is kept.
constexpr size_t kDeepestStack = 10'000;

// A huge style that is used over and over would take for ever. Styles are applied until this many bytes of their words
// have been played back, which is far more than a real document needs.
constexpr qint64 PlaybackAllowance(qint64 documentLength)
{
    // A document of 50,000 bytes may play back 1,200,000.
    return 1'000'000 + 4 * documentLength;
}

// The style and each of its commands cost at least 1, so even empty ones use up the allowance. The
// commands "b" and "fs24" cost 1 + 2 + 5 = 8.
qint64 PlaybackCost(const RtfStylesheet& style)
{
    qint64 cost = 1;
    for (const QByteArray& command : style.commands)
        cost += 1 + command.size();
    return cost;
}

} // namespace

// Keeps pointers to the stream and the target, which have to outlive their use by the parser. If
// PreProcess() refuses, PostProcess() isn't called; otherwise it is, also after a cancellation.
// Tables and states aren't reset here, so each document takes a new parser, as in ReadDocument().
void RtfParser::Parse(RtfStream& stream, RtfTarget& target)
{
    input = &stream;
    currenttarget = &target;
    m_playbackLeft = PlaybackAllowance(stream.Length());
    if (progress)
        progress->setMaximum(kFullProgress);
    if (!target.PreProcess())
        return;
    while (!stream.AtEnd()) {
        const char byte = stream.Read();
        if (m_cancelled && m_cancelled())
            break;
        ShowProgress();
        if (!HandleByte(byte))
            break;
    }
    target.PostProcess();
}

// False ends the reading.
bool RtfParser::HandleByte(char byte)
{
    if (byte == '{') {
        EnterGroup();
    } else if (byte == '}') {
        if (!LeaveGroup())
            return false;
        Notify();
    } else if (byte == '\\') {
        QByteArray command;
        qint64 parameter = 0;
        RtfParseCommand(*input, command, parameter);
        // Raw data may contain braces and backslashes, which must not be read as RTF.
        if (SameText(command, "bin"))
            input->Skip(parameter);
        else
            DoCommand(command, parameter);
    } else if (const char16_t code = static_cast<uchar>(byte); code > 127) {
        // Such a byte is decoded like an escaped one, by the encoding of the current state. The
        // cast to uchar matters where char is signed.
        WriteByte(code);
    } else if (byte != '\r' && byte != '\n' && byte != '\3') {
        Write({&code, 1});
    }
    return true;
}

void RtfParser::ShowProgress()
{
    // The bar moves only when the position is a multiple of the step; under 100 bytes the step is
    // 0 and nothing is shown. The division rounds down: for 250 bytes the step is 2, and position
    // 250 would give 125 without the limit.
    const qsizetype step = input->Length() / kFullProgress;
    if (progress && step > 0 && input->Position() % step == 0)
        progress->setValue(std::min(static_cast<int>(input->Position() / step), kFullProgress));
}

void RtfParser::Write(QStringView text)
{
    if (currenttarget)
        currenttarget->Write(text);
}

// Tries the byte alone first. If that gives nothing and the byte can start a pair, the second is
// read from the input at once: in Shift-JIS "\'82\'a0" is one character. If no second byte
// follows, a replacement character marks the gap, and what does follow is read as usual.
void RtfParser::WriteByte(qint64 byte)
{
    const QString text = Top().Decode(byte);
    if (!text.isEmpty() || !Top().IsLeadByte(byte)) {
        Write(text);
        return;
    }
    const auto trail = RtfModule::RtfReadTrailByte(*input);
    Write(trail ? Top().Decode(static_cast<uchar>(byte), *trail) : QString(QChar::ReplacementCharacter));
}

void RtfParser::EnterGroup()
{
    if (state.size() < kDeepestStack)
        state.push_front(Top().Clone());
    else
        ++m_groupsBeyondStack;
}

// Groups beyond the stack were opened last, so they close first. The last state is never dropped,
// as Top() needs one; a closing brace that meets it gives false, which ends the reading in
// HandleByte().
bool RtfParser::LeaveGroup()
{
    if (m_groupsBeyondStack > 0)
        --m_groupsBeyondStack;
    else if (state.size() > 1)
        state.pop_front();
    else
        return false;
    return true;
}

void RtfParser::SkipGroup()
{
    RtfIgnoreGroup(*input);
    LeaveGroup();
}

void RtfParser::ParseFontTable()
{
    // A new table replaces an earlier one. One that is cut off is dropped, and SelectFont() then
    // does nothing.
    if (!fonttable.emplace().parse(*input))
        fonttable.reset();
    LeaveGroup();
    // Only after LeaveGroup(), so that the default font lands in the surrounding state and not in
    // the one that goes with the table's group. "deff" has to come before the table to count here.
    if (fonttable)
        Top().font = fonttable->getfont(defaultfontid);
}

void RtfParser::ParseColorTable()
{
    if (!colortable.emplace().parse(*input))
        colortable.reset();
    LeaveGroup();
}

void RtfParser::ParseStylesheet()
{
    for (char byte = 0; byte != '}' && !input->AtEnd();) {
        byte = input->Read();
        if (byte != '{')
            continue;
        RtfStylesheet& style = stylesheets.emplace_back();
        style.Parse(*input);
        // Holds an index, which stays right while the list grows. The first style with a number
        // keeps it.
        if (!m_indexOfStyle.contains(style.id))
            m_indexOfStyle.insert(style.id, stylesheets.size() - 1);
    }
    LeaveGroup();
}

// Collects the style and those it is based on, then applies them from the base up, so that the
// more special style wins. If 3 is based on 1, the chain is 3, 1 and the order of application 1,
// 3. A circle of styles ends at the first repeated number, and a used-up allowance ends the chain
// early.
void RtfParser::ApplyStyle(qint64 id)
{
    std::vector<const RtfStylesheet*> chain;
    QSet<qint64> inChain;
    while (m_playbackLeft > 0 && m_indexOfStyle.contains(id) && !inChain.contains(id)) {
        const RtfStylesheet& style = stylesheets[m_indexOfStyle[id]];
        chain.push_back(&style);
        inChain << id;
        m_playbackLeft -= PlaybackCost(style);
        id = style.sbasedon;
        if (id == RtfStylesheet::kNoStyle)
            break;
    }
    for (auto style = chain.rbegin(); style != chain.rend(); ++style)
        (*style)->Apply(*this);
}

// Writes the tables, styles and encoding as text to the current target, for inspection. Without a
// target nothing comes out. Colours start at 1, as entry 0 is the automatic one.
void RtfParser::Test()
{
    const auto heading = [this](const QString& text) { Write(kRtfLineBreak.repeated(2) + text); };
    const auto line = [this](const QByteArray& text) { Write(QString::fromLatin1(text) + kRtfLineBreak); };

    if (fonttable) {
        heading("Fonttable" + kRtfLineBreak);
        for (const RtfFont::Entry& font : fonttable->Entries())
            line(QByteArray::number(font.id) + ' ' + font.family + ' ' + font.name);
    }
    if (colortable) {
        heading("Colortable" + kRtfLineBreak);
        for (qint64 index = 1; index <= colortable->count(); ++index) {
            const QColor color = colortable->getcolor(index);
            line(Hex2(color.red()) + Hex2(color.green()) + Hex2(color.blue()));
        }
    }
    heading("Stylesheets" + kRtfLineBreak);
    for (const RtfStylesheet& style : stylesheets) {
        line(QByteArray::number(style.id) + ' ' + style.label + QByteArray::number(style.commands.size() - 1));
        for (const QByteArray& command : style.commands)
            line(command);
    }
    heading("Encoding " + encoding);
}
