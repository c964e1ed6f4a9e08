#include "rtf/RtfEditField.h"

#include "platform/Desktop.h"
#include "platform/Widgets.h"
#include "rtf/RtfParser.h"
#include "rtf/RtfText.h"

#include <QScrollBar>
#include <QTextBlock>

#include <cmath>
#include <memory>

namespace {

constexpr double kPointsPerPixel = 0.75;
constexpr double kSmallCapitalScale = 0.8;
constexpr int kFullProgress = 100;
constexpr int kCharactersPerProgressStep = 100;

// A damaged document can ask for any size at all.
constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 400;

// Qt's layout hangs on a text that is more than 2^23 pixels tall, so what lies beyond this height is left out.
constexpr double kTallestText = 6'000'000;

// What a character adds to the height of the text, in pixels; a generous guess.
double HeightOf(QChar c, double size)
{
    constexpr double kLineSpacing = 1.4;
    constexpr double kLineWidth = 600;
    // The last two are Qt's own marks of a frame, at which it starts a paragraph too.
    constexpr QStringView kLineEnds = u"\n\r\u2028\u2029\uFDD0\uFDD1";
    return size * kLineSpacing * (kLineEnds.contains(c) ? 1 : size / kLineWidth);
}

QTextCharFormat FormatOf(const RtfState& state, double size)
{
    QTextCharFormat format;
    if (state.font != RtfState::kSystemFont)
        format.setFontFamilies({state.font});
    format.setFontPointSize(size * kPointsPerPixel);
    format.setForeground(state.foregroundcolor);
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    return format;
}

// Justified text is shown left-aligned.
RtfState::Alignment AsShown(RtfState::Alignment alignment)
{
    return alignment == RtfState::kJustified ? RtfState::kLeft : alignment;
}

RtfState::Alignment AlignmentOf(const QTextBlockFormat& paragraph)
{
    if (!paragraph.hasProperty(QTextFormat::BlockAlignment))
        return RtfState::kDefault;
    if (paragraph.alignment() & Qt::AlignHCenter)
        return RtfState::kCentre;
    return paragraph.alignment() & Qt::AlignRight ? RtfState::kRight : RtfState::kLeft;
}

QTextBlockFormat ParagraphWith(RtfState::Alignment alignment)
{
    QTextBlockFormat paragraph;
    if (alignment == RtfState::kCentre)
        paragraph.setAlignment(Qt::AlignHCenter);
    else if (alignment != RtfState::kDefault)
        paragraph.setAlignment(alignment == RtfState::kRight ? Qt::AlignRight : Qt::AlignLeft);
    return paragraph;
}

// Qt takes quadratic time to wrap at word boundaries in a text that has none, such as misplaced binary data.
QTextOption::WrapMode WrapModeFor(const QString& text)
{
    constexpr qsizetype kLongestWord = 5000;
    qsizetype length = 0;
    for (const QChar c : text) {
        length = c == ' ' || c == '\n' ? 0 : length + 1;
        if (length > kLongestWord)
            return QTextOption::WrapAnywhere;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

bool HasCapital(QChar c)
{
    return c.isLower() || c != c.toUpper();
}

} // namespace

RtfEditField::RtfEditField()
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Documents choose their colours for white paper, whatever the desktop's are.
    UsePaperColours(*this);
}

void RtfEditField::ReadDocument(const QByteArray& rtf)
{
    RtfStream stream(rtf);
    RtfParser parser;
    parser.SetCancelTest([escape = EscapeWatch()]() mutable { return escape.Pressed(); });
    parser.Parse(stream, *this);
}

bool RtfEditField::PreProcess()
{
    oldtop = y();
    move(x(), window()->height() + 1);
    clear();
    currentstate = {};
    m_height = 0;
    // The text goes into a document of its own, which the view takes at the end. Laid out in the view, all of it would
    // be laid out at once, for seconds, before the program answers again; a document that the view takes whole is laid
    // out bit by bit while events are handled.
    auto* read = new QTextDocument(this);
    read->setDefaultFont(document()->defaultFont());
    read->setDefaultTextOption(document()->defaultTextOption());
    read->setDocumentMargin(document()->documentMargin());
    read->setUndoRedoEnabled(false);
    m_end = QTextCursor(read);
    // One edit, so that the document reports one change rather than one for each run.
    m_end.beginEditBlock();
    return true;
}

void RtfEditField::SetState(RtfState state)
{
    WriteBuffer();
    currentstate = std::move(state);
}

bool RtfEditField::PostProcess()
{
    WriteBuffer();
    m_end.endEditBlock();
    QTextDocument* read = m_end.document();
    m_end = {};
    // The view lays a document out anew for each change of its wrap mode or width, and a document lays itself out as
    // soon as it has a layout. Without a width the read document lays out nothing until the view gives it one, by
    // which time the view has the document's wrap mode: so the text is laid out once, in the right mode.
    const QTextOption::WrapMode wrap = WrapModeFor(read->toPlainText());
    setWordWrapMode(wrap);
    QTextOption option = read->defaultTextOption();
    option.setWrapMode(wrap);
    read->setDefaultTextOption(option);
    read->setPageSize({0, 0});
    // The text area deletes a document of its own when it takes another, and leaves ours to us.
    const std::unique_ptr<QTextDocument> shown(document()->parent() == this ? document() : nullptr);
    setDocument(read);
    move(x(), oldtop);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    return true;
}

void RtfEditField::WriteBuffer()
{
    if (buffer.isEmpty())
        return;
    // Only text sets the alignment: the state that a closing brace restores must not undo that of a last paragraph.
    if (const auto alignment = AsShown(currentstate.alignment); alignment != AlignmentOf(m_end.blockFormat()))
        m_end.setBlockFormat(ParagraphWith(alignment));
    buffer.replace(kRtfLineBreak, "\n");
    if (currentstate.smallcapitals)
        InsertSmallCapitals();
    else
        Insert(currentstate.capitals ? buffer.toUpper() : buffer, currentstate.textsize);
    buffer.clear();
}

void RtfEditField::InsertSmallCapitals()
{
    double size = currentstate.textsize;
    for (auto start = buffer.cbegin(); start != buffer.cend();) {
        const bool small = HasCapital(*start);
        const auto end = std::find_if(start, buffer.cend(), [small](QChar c) { return HasCapital(c) != small; });
        const QString run(start, end - start);
        if (small) {
            Insert(run.toUpper(), std::ceil(size * kSmallCapitalScale));
            size = std::trunc(size);
        } else {
            Insert(run, size);
        }
        start = end;
    }
}

void RtfEditField::Insert(const QString& text, double size)
{
    size = std::clamp(size, kSmallestSize, kLargestSize);
    qsizetype fitting = 0;
    while (fitting < text.size() && m_height < kTallestText)
        m_height += HeightOf(text[fitting++], size);
    m_end.insertText(text.left(fitting), FormatOf(currentstate, size));
}

RtfState RtfEditField::GetState() const
{
    const QTextCursor cursor = textCursor();
    // At the start of a paragraph a cursor describes what follows it; the line end before it is the block's own.
    const bool afterLineEnd = cursor.atBlockStart() && !cursor.atStart();
    const QTextCharFormat format = afterLineEnd ? cursor.blockCharFormat() : cursor.charFormat();
    const QTextBlock paragraph = afterLineEnd ? cursor.block().previous() : cursor.block();

    RtfState state;
    state.font = format.fontFamilies().toStringList().value(0, RtfState::kSystemFont);
    if (format.fontPointSize() > 0)
        state.textsize = static_cast<float>(format.fontPointSize() / kPointsPerPixel);
    state.foregroundcolor = format.foreground().color();
    state.bold = format.fontWeight() >= QFont::Bold;
    state.italic = format.fontItalic();
    state.underline = format.fontUnderline();
    state.alignment = AlignmentOf(paragraph.blockFormat());
    return state;
}

bool RtfEditField::StyleChanged(const RtfState& state) const
{
    const RtfState shown = GetState();
    return shown.font.compare(state.font, Qt::CaseInsensitive) != 0 || shown.textsize != state.textsize ||
           shown.foregroundcolor != state.foregroundcolor || shown.bold != state.bold || shown.italic != state.italic ||
           shown.underline != state.underline || shown.alignment != AsShown(state.alignment);
}

// Moves the insertion point over the next character, and gives it. Empty at the end of the text.
QString RtfEditField::StepOverCharacter()
{
    QTextCursor cursor = textCursor();
    if (cursor.atEnd())
        return {};
    const int start = cursor.position();
    QString character = cursor.atBlockEnd() ? QChar('\n') : document()->characterAt(start);
    if (const QChar next = document()->characterAt(start + 1); next.isLowSurrogate())
        character += next;
    cursor.setPosition(start + static_cast<int>(character.size()));
    setTextCursor(cursor);
    return character;
}

void RtfEditField::Export(RtfTarget& target)
{
    if (progress)
        progress->setMaximum(kFullProgress);
    if (!target.PreProcess())
        return;
    // While the view is being filled, as when it is its own target, it has no settled state to hand on.
    if (!m_end.isNull()) {
        TheDesktop().MsgBox("st nil in rtfeditfield");
        target.PostProcess();
        return;
    }

    moveCursor(QTextCursor::Start);
    const QString first = StepOverCharacter();
    RtfState state = GetState();
    target.SetState(state);
    target.Write(first);

    const qint64 length = document()->characterCount() - 1;
    while (!textCursor().atEnd() && !(m_cancelled && m_cancelled())) {
        const QString character = StepOverCharacter();
        if (const qint64 done = textCursor().position(); progress && done % kCharactersPerProgressStep == 0)
            progress->setValue(static_cast<int>(done * kFullProgress / length));
        if (StyleChanged(state)) {
            state = GetState();
            target.SetState(state);
        }
        target.Write(character);
    }
    target.PostProcess();
}
