// Recorder: a target that keeps what it is given.
#pragma once

#include "rtf/RtfParser.h"

struct Recorder : RtfTarget {
    void SetState(RtfState state) override
    {
        current = std::move(state);
        calls += 'S';
    }
    void Write(QStringView written) override
    {
        text += written;
        states.insert(states.size(), written.size(), current);
        calls += 'w';
    }
    bool PreProcess() override
    {
        calls += '<';
        return accepts;
    }
    bool PostProcess() override
    {
        calls += '>';
        return true;
    }
    void Export(RtfTarget&) override {}

    void Read(const QByteArray& rtf, RtfParser& parser)
    {
        RtfStream stream(rtf);
        parser.Parse(stream, *this);
    }

    // The state in which this character was first written.
    RtfState At(QChar character) const { return states.value(text.indexOf(character), RtfState{.font = "missing"}); }

    bool accepts = true;
    QString text;
    QString calls; // One letter for each.
    RtfState current;
    QList<RtfState> states; // One for each character of the text.
};

inline Recorder Read(const QByteArray& rtf)
{
    RtfParser parser;
    Recorder recorder;
    recorder.Read(rtf, parser);
    return recorder;
}
