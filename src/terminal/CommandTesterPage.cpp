#include "terminal/CommandTesterPage.h"

#include "link/Transport.h"
#include "platform/AnchorLayout.h"
#include "platform/EditMenu.h"
#include "platform/Widgets.h"
#include "state/Globals.h"
#include "terminal/CommandMacroWin.h"

#include <QKeyEvent>

namespace {

constexpr QRect kPagePlace(2, 26, 596, 511);
constexpr QSize kMinimumSize(590, 290);
constexpr int kMacroColumns = 4;
constexpr int kMacroLefts[] = {23, 165, 306, 447};
constexpr int kMacroTops[] = {101, 133, 165, 197};

constexpr QColor kSentColour(128, 128, 0);
constexpr QColor kReceivedColour(0, 0, 0);

QString DisplayText(const QByteArray& bytes)
{
    QString text;
    for (const uchar byte : bytes) {
        if (byte >= ' ' && byte <= '~')
            text += QChar(byte);
        else
            text += "\\x" + QString::number(byte, 16).toUpper();
    }
    return text;
}

} // namespace

CommandTesterPage::CommandTesterPage(Transport& transport)
    : TesterTermField(Named<TerminalView>("TesterTermField")), m_transport(transport),
      TesterField(UnlimitedField("TesterField"))
{
    setMinimumSize(kMinimumSize);
    auto* layout = new AnchorLayout(this, kPagePlace);
    layout->Place(PlainLabel("StaticText19", "Enter ZEPH100 command. RETURN key or semicolon sends:"),
                  {25, 43, 365, 20});
    layout->Place(PushButton("EditMacrosButton", "Edit Macros", this, &CommandTesterPage::EditMacrosButton_Action),
                  {392, 36, 90, kPushButtonHeight});
    layout->Place(PushButton("ClearTextButton", "Clear", this, &CommandTesterPage::ClearTextButton_Action),
                  {494, 36, 90, kPushButtonHeight});
    layout->Place(TesterField, {16, 69, 568, 25}, kTopLeft | Qt::RightEdge);
    for (int i = 0; i < kMacroCount; ++i) {
        CommandMacroButton[i] =
            PushButton("CommandMacroButton" + QString::number(i), {}, this, [this, i] { ProcessCommandMacro(i); });
        layout->Place(CommandMacroButton[i],
                      {kMacroLefts[i % kMacroColumns], kMacroTops[i / kMacroColumns], 130, kPushButtonHeight});
    }
    layout->Place(TesterTermField, {16, 236, 568, 287}, kAllEdges);

    TesterField->setAccessibleName("Command");
    OnKeyDown(*TesterField, [this](const QKeyEvent& key) { return TesterField_KeyDown(key); });
    TesterTermField->setAccessibleName("Terminal");
    AttachEditMenu(*TesterTermField);
}

void CommandTesterPage::ReadPreferences(const VellEasyPrefs& prefs)
{
    CommandMacros macros;
    macros.ReadPreferences(prefs);
    SetMacros(macros);
}

void CommandTesterPage::WritePreferences(VellEasyPrefs& prefs) const
{
    m_macros.WritePreferences(prefs);
}

void CommandTesterPage::Enter(bool inMainFirmware)
{
    for (QPushButton* button : CommandMacroButton)
        button->setEnabled(inMainFirmware);
    if (inMainFirmware)
        TesterField->setFocus();
}

void CommandTesterPage::Serial1_DataAvailable()
{
    if (Globals.m_TabPanel != Tab::CommandTester || m_transport.IsLeased())
        return;
    if (const QByteArray bytes = m_transport.Serial1.ReadAll(); !bytes.isEmpty())
        TesterTermField->Append(DisplayText(bytes), kReceivedColour);
}

bool CommandTesterPage::TesterField_KeyDown(const QKeyEvent& key)
{
    if (!IsReturnKey(key) && key.text() != ";")
        return false;
    const QString line = TesterField->text() + (IsReturnKey(key) ? '\r' : ';');
    // A line that can't go out now stays in the field, to be sent again.
    if (Send(line.trimmed(), line))
        TesterField->clear();
    return true;
}

void CommandTesterPage::ProcessCommandMacro(int index)
{
    const QString& command = m_macros.mCommandMacroCommandText[index];
    Send(command, command);
}

bool CommandTesterPage::Send(const QString& command, const QString& echo)
{
    if (m_transport.IsLeased())
        return false;
    m_transport.Serial1.Write(command.toUtf8());
    TesterTermField->Append('\n' + echo, kSentColour);
    return true;
}

void CommandTesterPage::EditMacrosButton_Action()
{
    CommandMacroWin* editor = CommandMacroWin::Instance(m_macros);
    connect(editor, &CommandMacroWin::Saved, this, &CommandTesterPage::SetMacros, Qt::UniqueConnection);
    editor->Show();
}

void CommandTesterPage::ClearTextButton_Action()
{
    TesterTermField->clear();
}

void CommandTesterPage::SetMacros(const CommandMacros& macros)
{
    m_macros = macros;
    for (int i = 0; i < kMacroCount; ++i)
        CommandMacroButton[i]->setText(LiteralCaption(macros.mCommandMacroButtonText[i]));
}
