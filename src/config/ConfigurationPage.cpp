/*
 * Builds the tab's column of buttons and runs their work. A click goes through RunAction, which
 * turns it away while the line is leased and otherwise puts the button's action between two Busy
 * signals. Save and restore run to their end inside that action, while the other actions go
 * through ShowWindow. The buttons start out disabled, and UIElementsEnable brings them to life
 * from what Globals holds about the amplifier.
 */
#include "config/ConfigurationPage.h"

#include "config/EditConfig.h"
#include "config/EraseMemories.h"
#include "config/FaultTableDialog.h"
#include "config/ResetConfig.h"
#include "config/SaveRestoreZEPHConfig.h"
#include "platform/Widgets.h"
#include "state/Globals.h"

#include <QVBoxLayout>

namespace {

// With revision 117 UIElementsEnable leaves the edit button as it stands; from 118 on the button
// follows `on`.
constexpr int kFirstRevisionWithAntennaEnables = 118;
constexpr int kButtonWidth = 260;

} // namespace

ConfigurationPage::ConfigurationPage(Transport& transport) : m_transport(transport)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(12);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    using Page = ConfigurationPage;
    SaveConfigButton = AddButton("SaveConfigButton", "Save Configuration...", &Page::SaveConfigButton_Action);
    RestoreConfigButton =
        AddButton("RestoreConfigButton", "Restore Configuration...", &Page::RestoreConfigButton_Action);
    EditConfigButton = AddButton("EditConfigButton", "Edit Configuration...", &Page::EditConfigButton_Action);
    DisplayFaultTableButton =
        AddButton("DisplayFaultTableButton", "Display Fault Table...", &Page::DisplayFaultTableButton_Action);
    EraseMemoriesButton =
        AddButton("EraseMemoriesButton", "Erase Antenna Tuner Memories...", &Page::EraseMemoriesButton_Action);
    ResetConfigButton = AddButton("ResetConfigButton", "Reset Configuration...", &Page::ResetConfigButton_Action);
    // These two stay out of sight until UIElementsEnable finds that a tuner is installed.
    EraseMemoriesButton->hide();
    ResetConfigButton->hide();
}

// The button is appended to the layout, so the order of the calls in the constructor is the order
// on the page, and the layout must exist before the first call.
QPushButton* ConfigurationPage::AddButton(const QString& name, const QString& caption,
                                          void (ConfigurationPage::*action)())
{
    QPushButton* button = PushButton(name, caption, this, [this, action] { RunAction(action); });
    button->setMinimumWidth(kButtonWidth);
    button->setEnabled(false);
    layout()->addWidget(button);
    return button;
}

void ConfigurationPage::UIElementsEnable(bool on)
{
    if (Globals.m_dwMcuVersion >= kFirstRevisionWithAntennaEnables)
        EditConfigButton->setEnabled(on);
    for (QPushButton* button :
         {SaveConfigButton, RestoreConfigButton, DisplayFaultTableButton, EraseMemoriesButton, ResetConfigButton})
        button->setEnabled(on);
    EraseMemoriesButton->setVisible(Globals.m_TunerInstalled);
    ResetConfigButton->setVisible(Globals.m_TunerInstalled);
}

void ConfigurationPage::RunAction(void (ConfigurationPage::*action)())
{
    if (m_transport.IsLeased())
        return;
    // Disabling the tabs takes the focus away.
    const QPointer<QWidget> focused = window()->focusWidget();
    emit Busy(true);
    (this->*action)();
    emit Busy(false);
    // The pointer is null if nothing had the focus or if the widget was destroyed during the
    // action. Focus goes back after Busy(false), because a widget that is still disabled can't
    // take it.
    if (focused)
        focused->setFocus();
}

template <class Kind>
void ConfigurationPage::ShowWindow()
{
    // Instance may give null, and then nothing is shown.
    if (Kind* opened = Kind::Instance(m_transport))
        opened->Show();
}

void ConfigurationPage::SaveConfigButton_Action()
{
    m_transport.Serial1.Flush();
    SaveRestoreZEPHConfig::Save(m_transport);
}

void ConfigurationPage::RestoreConfigButton_Action()
{
    m_transport.Serial1.Flush();
    SaveRestoreZEPHConfig::Restore(m_transport);
}

void ConfigurationPage::DisplayFaultTableButton_Action()
{
    ShowWindow<FaultTableDialog>();
}

void ConfigurationPage::EraseMemoriesButton_Action()
{
    ShowWindow<EraseMemories>();
}

void ConfigurationPage::ResetConfigButton_Action()
{
    ShowWindow<ResetConfig>();
}

void ConfigurationPage::EditConfigButton_Action()
{
    m_transport.Serial1.Flush();
    ShowWindow<EditConfig>();
}
