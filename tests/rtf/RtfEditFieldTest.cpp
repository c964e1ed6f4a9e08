/*
 * Checks RtfEditField in both directions: RTF read into the view, and Export from the view into
 * another target. The fixture shows the view in a window, and Shown turns the resulting document
 * into short strings for comparison. For exports, Recorder keeps the text, the states and the
 * order of calls, so that "<Sw>" means start, one state, one piece of text, end.
 */
#include "rtf/RtfEditField.h"

#include "Recorder.h"
#include "support/Fixtures.h"

#include <QScrollBar>
#include <QTextBlock>

namespace {

class RtfView : public testing::Test {
protected:
    RtfView()
    {
        view.setParent(&window);
        view.setGeometry(10, 20, 300, 200);
        window.show();
    }

    // Each paragraph as its alignment (<, ^ or >) and its runs: [text points emphasis colour].
    QStringList Shown(const QByteArray& rtf)
    {
        view.ReadDocument(rtf);
        QStringList lines;
        for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
            // Whatever is neither left nor right is shown as centred, so justified text would
            // appear as "^" if it weren't turned into left alignment.
            const Qt::Alignment alignment = block.blockFormat().alignment();
            QString line = alignment == Qt::AlignLeft ? "<" : alignment == Qt::AlignRight ? ">" : "^";
            for (const auto& [start, length, format] : block.textFormats()) {
                // Black is left out, so only coloured runs carry a colour.
                const QColor color = format.foreground().color();
                line += '[' + block.text().mid(start, length) + ' ' + QString::number(format.fontPointSize()) +
                        (format.font().bold() ? "b" : "") + (format.fontItalic() ? "i" : "") +
                        (format.fontUnderline() ? "u" : "") + (color == Qt::black ? "" : color.name()) + ']';
            }
            lines << line;
        }
        return lines;
    }

    // The view becomes a child of this window, so the window must be declared first. Members are
    // destroyed in reverse order: the view goes first and takes itself off its parent, which would
    // otherwise delete an object that isn't on the heap.
    QWidget window;
    RtfEditField view;
    Recorder recorder;
};

TEST_F(RtfView, ShowsEachRunInItsStyle)
{
    // \fs counts half points, so 28 gives 14, and text without it has 9. Groups with \* are
    // hidden, and \qj appears as left. Small capitals turn small letters into smaller capitals:
    // "bc" becomes "BC" at 7.5 points. Sizes are kept in bounds: -3 gives 0.75, and a number too
    // long to hold gives 300.
    const std::pair<QByteArray, QStringList> cases[] = {
        {R"({\rtf1\ansi{\colortbl;\red255\green0\blue0;}{\*\x hid}\qc{\b\cf1\fs28 T} p\par\pard caf\'e9 \u8212?\par)"
         R"({\b x{\*\y z}w}v})",
         {"^[T 14b#ff0000][ p 9]", "<[café — 9]", "<[xw 9b][v 9]"}},
        {R"({\rtf1\qj\fs24{\i a}{\ul b}\par\qr c})", {"<[a 12i][b 12u]", ">[c 12]"}},
        {R"({\caps ab1}{\caps\scaps Abc1})", {"<[AB1A 9][BC 7.5][1 9]"}},
        {R"(\fs20\scaps Ax1)", {"<[A 10][X 8.25][1 9.75]"}},
        {R"(\fs-3 a\fs99999999999999999999 b)", {"<[a 0.75][b 300]"}},
        {"", {"<"}},
    };
    for (const auto& [rtf, lines] : cases)
        EXPECT_EQ(Shown(rtf), lines);
}

TEST_F(RtfView, ComesBackToItsPlaceScrolledToTheTop)
{
    const QByteArray rtf = QByteArray("line\\par ").repeated(200);
    view.ReadDocument(rtf);
    view.moveCursor(QTextCursor::End);
    // Makes sure that the view really was scrolled; otherwise the zero below would prove nothing.
    ASSERT_GT(view.verticalScrollBar()->value(), 0);
    view.ReadDocument(rtf);
    DoEvents();
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.pos(), QPoint(10, 20));
    // 200 breaks leave an empty paragraph after the last.
    EXPECT_EQ(view.document()->blockCount(), 201);
}

TEST_F(RtfView, KeepsTheStartOfATextThatIsTooTallToLayOut)
{
    for (const QByteArray line : {R"(\par a)", R"(\'0da)", R"(\u-560?a)"}) {
        view.ReadDocument("start\\fs150" + line.repeated(60'000));
        EXPECT_TRUE(view.toPlainText().startsWith("start\na\na")) << line.toStdString();
        // Of 60,000 lines fewer than 45,000 may remain; the rest is dropped so that the height
        // stays in bounds.
        ASSERT_LT(view.document()->blockCount(), 45'000) << line.toStdString();
        EXPECT_LT(view.document()->size().height(), 1 << 23);
    }
    // A cut text leaves nothing behind: the next one is complete and in the default size.
    EXPECT_EQ(Shown("next"), QStringList("<[next 9]"));
}

TEST_F(RtfView, WrapsAtWordsUnlessTheTextHasNone)
{
    // Without a space the whole text is one word, so lines may break anywhere. The second text
    // shows that this is undone.
    view.ReadDocument(QByteArray(20'000, 'x'));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAnywhere);
    view.ReadDocument(QByteArray("x ").repeated(10'000));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(RtfView, ExportsCharactersWithAStateAtEachChange)
{
    view.Export(recorder);
    // Even an empty view gives one state and one write.
    EXPECT_EQ(recorder.calls, "<Sw>");

    recorder = {};
    view.ReadDocument(R"({\colortbl;\red255;}\qc ab{\b\i\ul\cf1\fs24 c}d\par\pard\b e\u-10179?\u-8704?)");
    view.Export(recorder);
    EXPECT_EQ(recorder.text, "abcd\ne😀");
    // One write for each character, and a state only where the style changes: "ab", "c", "d" with
    // the line break, then "e" with the emoji, whose two halves go out together.
    EXPECT_EQ(recorder.calls, "<SwwSwSwwSww>");
    // \fs24 is 12 points, which comes out as a text size of 16.
    EXPECT_TRUE(recorder.At('c') == (RtfState{.bold = true,
                                              .italic = true,
                                              .underline = true,
                                              .textsize = 16,
                                              .foregroundcolor = Qt::red,
                                              .alignment = RtfState::kCentre}));
    // After the bold text, neither this font name nor justified alignment counts as a change, but
    // another size does.
    EXPECT_FALSE(view.StyleChanged({.bold = true, .font = "SYSTEM", .alignment = RtfState::kJustified}));
    EXPECT_TRUE(view.StyleChanged({.bold = true, .textsize = 12.5}));
}

TEST_F(RtfView, ExportReportsProgressAndCanBeRefusedOrCancelled)
{
    QProgressBar bar;
    view.SetProgressBar(&bar);
    view.ReadDocument(QByteArray(250, 'x'));
    view.Export(recorder);
    // 80 percent is 200 of the 250 characters; the last 50 don't move the bar.
    EXPECT_EQ(bar.value(), 80);

    recorder = {};
    // Cancelling after two characters stops the text, but the target is still closed with
    // PostProcess.
    view.SetCancelTest([&] { return recorder.text.size() == 2; });
    view.Export(recorder);
    EXPECT_EQ(recorder.calls, "<Sww>");

    recorder = {};
    // A target that refuses in PreProcess gets no further call, not even PostProcess.
    recorder.accepts = false;
    view.Export(recorder);
    EXPECT_EQ(recorder.calls, "<");
}

TEST_F(RtfView, AHalfFilledViewIsNotExported)
{
    const FakeDesktop desktop;
    // Begins a document without ending it, so the view is still being filled when Export is
    // called.
    view.PreProcess();
    view.Write(u"half");
    view.Export(recorder);
    view.PostProcess();
    // The target is opened and closed but gets no text, and the user gets a message.
    EXPECT_EQ(recorder.calls, "<>");
    EXPECT_EQ(desktop.messages, QStringList("st nil in rtfeditfield"));
}

} // namespace
