#include "terminal/CommandMacroWin.h"

#include "platform/AnchorLayout.h"
#include "platform/EditMenu.h"
#include "platform/Widgets.h"

namespace {

constexpr QSize kWindowSize(594, 525);
constexpr int kRowTops[kMacroCount] = {39, 67, 95, 123, 151, 179, 207, 235, 263, 291, 318, 346, 374, 402, 430, 458};

QLineEdit* Field(const QString& name, const QString& accessibleName, int index, const QString& text)
{
    QLineEdit* field = UnlimitedField(name + QString::number(index));
    field->setAccessibleName(accessibleName.arg(index + 1));
    field->setText(text);
    field->setCursorPosition(0);
    return field;
}

// Line breaks get in by pasting, and the preferences file can't hold them.
QString OneLine(const QLineEdit& field)
{
    return field.text().remove('\r').remove('\n');
}

} // namespace

CommandMacroWin::CommandMacroWin(const CommandMacros& macros) : Sheet("CommandMacroWin")
{
    setWindowTitle("Edit Macros");
    setWindowModality(Qt::WindowModal);
    setFixedSize(kWindowSize);

    auto* layout = new AnchorLayout(this, kWindowSize);
    layout->Place(PlainLabel("StaticText1", "Macro Label"), {20, 14, 100, 20});
    layout->Place(PlainLabel("StaticText2", "Macro Commands"), {129, 14, 193, 20});
    for (int i = 0; i < kMacroCount; ++i) {
        MacroField[i] = Field("MacroField", "Label of macro %1", i, macros.mCommandMacroButtonText[i]);
        MacroCommand[i] = Field("MacroCommand", "Commands of macro %1", i, macros.mCommandMacroCommandText[i]);
        AttachEditMenu(*MacroCommand[i]);
        layout->Place(MacroField[i], {20, kRowTops[i], 97, 22});
        layout->Place(MacroCommand[i], {129, kRowTops[i], 445, 22});
    }
    layout->Place(PushButton("PushButton1", "Save", this, &CommandMacroWin::PushButton1_Action),
                  {382, 492, 90, kPushButtonHeight});
    layout->Place(PushButton("PushButton2", "Cancel", this, &CommandMacroWin::PushButton2_Action),
                  {484, 492, 90, kPushButtonHeight});
}

void CommandMacroWin::Event_Open()
{
    Sheet::Event_Open();
    MacroField[0]->setFocus();
    MacroField[0]->selectAll();
}

void CommandMacroWin::PushButton1_Action()
{
    CommandMacros macros;
    for (int i = 0; i < kMacroCount; ++i) {
        macros.mCommandMacroButtonText[i] = OneLine(*MacroField[i]);
        macros.mCommandMacroCommandText[i] = OneLine(*MacroCommand[i]);
    }
    emit Saved(macros);
    close();
}

void CommandMacroWin::PushButton2_Action()
{
    close();
}
