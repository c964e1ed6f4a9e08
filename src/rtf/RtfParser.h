// RtfParser: reads one RTF document into a target. Whatever the bytes are, it ends promptly and reports no failure.
#pragma once

#include "rtf/RtfColor.h"
#include "rtf/RtfFont.h"
#include "rtf/RtfStylesheet.h"
#include "rtf/RtfTarget.h"

#include <QPointer>
#include <QProgressBar>

#include <deque>
#include <functional>
#include <optional>

class RtfParser {
public:
    // Ends with the stream, at a closing brace too many, or when the user cancels. Use a new parser for each document.
    void Parse(RtfStream& stream, RtfTarget& target);

    void SetProgressBar(QProgressBar* bar) { progress = bar; }
    // Asked before each byte.
    void SetCancelTest(std::function<bool()> cancelled) { m_cancelled = std::move(cancelled); }

    // Carries out a control word or symbol, then hands the target the current state. Only while Parse() runs.
    void DoCommand(const QByteArray& command, qint64 parameter);

    // Writes a listing of the document's tables to the target of the last Parse().
    void Test();

    // Does nothing: the reader has no version apart from the program's.
    static void Version() {}

    QString encoding = "ansi";
    qint64 rtfversion = 0;
    qint64 defaultfontid = 0;
    std::optional<RtfFont> fonttable;
    std::optional<RtfColor> colortable;

private:
    using Action = std::function<void(RtfParser&, qint64 parameter)>;
    static QHash<QByteArray, Action> Actions();

    bool HandleByte(char byte);
    void ShowProgress();
    void Write(QStringView text);
    // A byte of text, escaped or not. A lead byte takes the byte after it, which holds the rest of its character;
    // without one it shows as a replacement character.
    void WriteByte(qint64 byte);
    void Notify() { currenttarget->SetState(Top().Clone()); }

    RtfState& Top() { return state.front(); }
    void EnterGroup();
    // False if no group is open.
    bool LeaveGroup();

    // These read through the closing brace of the group in which they stand, and leave the group.
    void SkipGroup();
    void ParseInfo() { SkipGroup(); }
    void ParseFontTable();
    void ParseColorTable();
    void ParseStylesheet();

    void ApplyStyle(qint64 id);
    void SelectFont(qint64 id);
    void WriteUnicode(qint64 unit);

    RtfStream* input = nullptr;
    RtfTarget* currenttarget = nullptr;
    QPointer<QProgressBar> progress;
    std::function<bool()> m_cancelled;

    std::deque<RtfState> state{RtfState()}; // One for each open group, innermost first, then the base state.
    qint64 m_groupsBeyondStack = 0;         // Open groups nested deeper than the stack goes, which share its top.
    std::deque<RtfStylesheet> stylesheets;  // Entries stay where they are, even if one that is being applied adds more.
    QHash<qint64, size_t> m_indexOfStyle;
    qint64 m_playbackLeft = 0;
};
