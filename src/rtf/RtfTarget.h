// RtfTarget: what receives a document, as text and changes of formatting between PreProcess() and PostProcess().
#pragma once

#include "rtf/RtfState.h"

class RtfTarget {
public:
    virtual ~RtfTarget() = default;

    // The formatting of the text that follows.
    virtual void SetState(RtfState state) = 0;
    virtual void Write(QStringView text) = 0;
    // False refuses the document; nothing more is called then.
    virtual bool PreProcess() = 0;
    virtual bool PostProcess() = 0;
    // Hands what this target holds on to another.
    virtual void Export(RtfTarget& target) = 0;
};
