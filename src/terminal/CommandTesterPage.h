// CommandTesterPage: the Command Tester tab, a plain terminal to the amplifier with sixteen macro buttons.
#pragma once

#include "terminal/CommandMacros.h"
#include "terminal/TerminalView.h"

class QLineEdit;
class QPushButton;
class Transport;

// While the line is leased, the page neither reads nor writes.
class CommandTesterPage : public QWidget {
    Q_OBJECT

public:
    explicit CommandTesterPage(Transport& transport);

    void ReadPreferences(const VellEasyPrefs& prefs);
    void WritePreferences(VellEasyPrefs& prefs) const;

    // The user has come to this tab.
    void Enter(bool inMainFirmware);

    // Shows what has arrived, if this tab is showing. Otherwise it stays in the port for the next reader.
    void Serial1_DataAvailable();

    TerminalView* const TesterTermField;

private:
    bool TesterField_KeyDown(const QKeyEvent& key);
    void ProcessCommandMacro(int index);
    void EditMacrosButton_Action();
    void ClearTextButton_Action();

    void SetMacros(const CommandMacros& macros);
    bool Send(const QString& command, const QString& echo);

    Transport& m_transport;
    CommandMacros m_macros;

    QLineEdit* const TesterField;
    std::array<QPushButton*, kMacroCount> CommandMacroButton{};
};
