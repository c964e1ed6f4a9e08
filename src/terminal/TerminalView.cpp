#include "terminal/TerminalView.h"

#include "platform/Widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

namespace {

constexpr int kFoldAfterCharacters = 1000;
// Set in the format of the paragraph separator, so that it stays with that character through the user's edits.
constexpr int kIsFold = QTextFormat::UserProperty;

bool FollowsFold(const QTextBlock& block)
{
    return block.charFormat().boolProperty(kIsFold);
}

// The positions in the document at which a paragraph that is too long is to be divided, in order.
QList<int> FoldsOf(const QTextBlock& block)
{
    if (block.length() <= kFoldAfterCharacters)
        return {};
    // Asking for its size has the paragraph laid out.
    block.document()->documentLayout()->blockBoundingRect(block);

    QList<int> folds;
    int previous = 0;
    for (int line = 1; line < block.layout()->lineCount(); ++line) {
        const int start = block.layout()->lineAt(line).textStart();
        if (start - previous >= kFoldAfterCharacters) {
            folds << block.position() + start;
            previous = start;
        }
    }
    return folds;
}

} // namespace

TerminalView::TerminalView()
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Looking for word boundaries takes quadratic time in text that has none.
    setWordWrapMode(QTextOption::WrapAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    UsePaperColours(*this);
    KeepSelectionUnderMenu(*this);
}

void TerminalView::Append(const QString& text, const QColor& colour)
{
    const int lastParagraph = document()->lastBlock().position();
    InsertAtEnd(text, colour);
    FoldFrom(lastParagraph);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TerminalView::InsertAtEnd(const QString& text, const QColor& colour)
{
    QTextCursor selection = textCursor();
    const int anchor = selection.anchor();
    const int position = selection.position();

    QTextCharFormat format;
    format.setForeground(colour);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text, format);

    // A selection that reached to the end has grown with the text.
    if (anchor != position && selection.selectionEnd() == end.position()) {
        selection.setPosition(anchor);
        selection.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(selection);
    }
}

void TerminalView::FoldFrom(int position)
{
    QList<int> folds;
    for (QTextBlock block = document()->findBlock(position); block.isValid(); block = block.next())
        folds << FoldsOf(block);

    QTextCharFormat mark;
    mark.setProperty(kIsFold, true);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    int inserted = 0;
    for (const int fold : folds) {
        cursor.setPosition(fold + inserted++);
        cursor.insertBlock({}, mark);
    }
    cursor.endEditBlock();
}

QMimeData* TerminalView::createMimeDataFromSelection() const
{
    const int start = textCursor().selectionStart();
    const int end = textCursor().selectionEnd();

    QString text;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (block.position() > start && !FollowsFold(block))
            text += '\n';
        text += block.text().left(end - block.position()).mid(std::max(start - block.position(), 0));
    }

    auto* data = new QMimeData;
    data->setText(text);
    return data;
}
