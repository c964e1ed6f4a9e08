// TerminalView: a read-only text area that stays quick however long its lines grow.
#pragma once

#include <QPlainTextEdit>

// Qt lays a paragraph out afresh at each change, and all that the amplifier sends is one line. So a long line is kept
// as several paragraphs, divided where it wraps anyway. These folds are no part of the text, and aren't copied.
class TerminalView : public QPlainTextEdit {
public:
    TerminalView();

    // Appends the text, leaving the user's selection alone, and scrolls to it.
    void Append(const QString& text, const QColor& colour);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    void InsertAtEnd(const QString& text, const QColor& colour);
    void FoldFrom(int position);
};
