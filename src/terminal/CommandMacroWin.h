// CommandMacroWin: the window in which the macros are edited. It works on a copy, which only Save hands back.
#pragma once

#include "dialogs/Sheet.h"
#include "terminal/CommandMacros.h"

class QLineEdit;

class CommandMacroWin : public Sheet, public SingleInstance<CommandMacroWin> {
    Q_OBJECT

public:
    explicit CommandMacroWin(const CommandMacros& macros);

signals:
    void Saved(const CommandMacros& macros);

protected:
    void Event_Open() override;

private:
    void PushButton1_Action();
    void PushButton2_Action();

    std::array<QLineEdit*, kMacroCount> MacroField{};
    std::array<QLineEdit*, kMacroCount> MacroCommand{};
};
