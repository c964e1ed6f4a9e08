// RtfEditField: the read-only view of a styled document, black on white. The reader fills it, and it can play its text
// back into another target.
#pragma once

#include "rtf/RtfTarget.h"

#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>

#include <functional>

class RtfEditField : public QTextEdit, public RtfTarget {
    Q_OBJECT

public:
    RtfEditField();

    // Replaces the text by what the reader makes of these bytes. Escape stops the reading, and what was read stays.
    void ReadDocument(const QByteArray& rtf);

    bool PreProcess() override;
    void SetState(RtfState state) override;
    void Write(QStringView text) override { buffer += text; }
    bool PostProcess() override;

    // Character by character. It leaves the insertion point behind the last one.
    void Export(RtfTarget& target) override;
    // Both are about the character before the insertion point.
    RtfState GetState() const;
    bool StyleChanged(const RtfState& state) const;

    // For Export().
    void SetProgressBar(QProgressBar* bar) { progress = bar; }
    void SetCancelTest(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }

    // Does nothing: the reader has no version apart from the program's.
    static void Version() {}

private:
    void WriteBuffer();
    void InsertSmallCapitals();
    void Insert(const QString& text, double size);
    QString StepOverCharacter();

    RtfState currentstate;
    QString buffer;
    int oldtop = 0;
    QTextCursor m_end; // Null except between PreProcess() and PostProcess().
    double m_height = 0;
    QPointer<QProgressBar> progress;
    std::function<bool()> m_cancelled;
};
