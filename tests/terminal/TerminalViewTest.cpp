/*
 * Drives a terminal view through appended text, selections and clipboard keystrokes, and checks
 * that long lines are stored as several short paragraphs while copied text shows none of those
 * folds. The fixture's helpers feed the view and read it back through the clipboard, so expected
 * strings are plain text, whereas selections use document positions, which also count each fold.
 */
#include "terminal/TerminalView.h"

#include "platform/EditMenu.h"
#include "support/Fixtures.h"

#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

class TerminalViewTest : public ProgramTest {
protected:
    TerminalViewTest()
    {
        AttachEditMenu(view);
        view.resize(400, 200);
        view.show();
    }

    // One unbroken line, arriving bit by bit.
    QString ReceiveLongLine()
    {
        // The pieces add up to 10890 characters with no line break, far above the 1500 limit the
        // tests put on a paragraph.
        QString line;
        for (int i = 0; i < 1500; ++i) {
            const QString reply = QString("^F %1;").arg(i);
            view.Append(reply, Qt::black);
            line += reply;
        }
        return line;
    }

    void Select(int anchor, int position)
    {
        QTextCursor cursor(view.document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        view.setTextCursor(cursor);
    }

    QString Copy()
    {
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    // Leaves the whole document selected, so a following Paste replaces everything.
    QString CopyAll()
    {
        view.selectAll();
        return Copy();
    }

    void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    }

    int LongestParagraph() const
    {
        int longest = 0;
        for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
            longest = std::max(longest, block.length());
        return longest;
    }

    TerminalView view;
};

TEST_F(TerminalViewTest, ALongLineIsKeptInShortParagraphsAndCopiedAsItCame)
{
    QString text = ReceiveLongLine();
    const QString atOnce = '\n' + QString(9000, 'x') + "\n\n" + QString(5000, 'y');
    view.Append(atOnce, Qt::red);
    text += atOnce;

    EXPECT_LT(LongestParagraph(), 1500);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_EQ(CopyAll(), text);

    // A block's length includes its separator, so this is the position of the first fold. The
    // selection spans 11 positions, 5 before the fold and 5 after it, and must copy as 10
    // characters.
    const int fold = view.document()->firstBlock().length() - 1;
    Select(fold - 5, fold + 6);
    EXPECT_EQ(Copy(), text.mid(fold - 5, 10));
}

TEST_F(TerminalViewTest, EditsBesideAFoldNeitherAddNorLoseLineBreaks)
{
    const QString line = ReceiveLongLine();
    const QTextBlock second = view.document()->findBlockByNumber(1);
    const int start = second.position();
    const int length = second.length() - 1;

    Select(start, start + length);
    QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
    Paste("a\nb\n");
    // One fold precedes the second block, so its text offset is one less than its document
    // position.
    EXPECT_EQ(CopyAll(), QString(line).replace(start - 1, length, "a\nb\n"));

    Paste(line);
    view.Append(";", Qt::black);
    EXPECT_LT(LongestParagraph(), 1500);
    EXPECT_EQ(CopyAll(), line + ';');
}

TEST_F(TerminalViewTest, NewTextLeavesTheSelectionAsItWas)
{
    // Covers a selection away from the end, then one touching the end, where new text arrives,
    // with the cursor after and before its anchor.
    for (const auto& [anchor, position, selected] : {std::tuple(0, 3, "one"), {4, 7, "two"}, {7, 4, "two"}}) {
        view.clear();
        view.Append("one two", Qt::black);
        Select(anchor, position);
        const QString rest = ReceiveLongLine();
        EXPECT_EQ(Copy(), selected);
        EXPECT_EQ(CopyAll(), "one two" + rest);
    }
}

} // namespace
