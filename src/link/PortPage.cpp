/*
 * Lets the user choose a serial port from a list or by a typed path, opens it on the transport's
 * Serial1 and identifies what answers there. The check box decides which source counts, and
 * ChosenPort follows it. Opening or closing from the controls goes through WhenFree, so it waits
 * until no lease is held. Identification takes a lease, lets RadioState fill Globals and passes
 * the outcome on through Identified. OpenSavedPort looks for the name that ReadPreferences loaded,
 * so the preferences have to be read first.
 */
#include "link/PortPage.h"

#include "dialogs/MyMsgBoxWin.h"
#include "platform/Desktop.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "platform/Widgets.h"
#include "state/VellEasyPrefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>

namespace {

// Takes the serial number and speed from Globals, so it holds only right after a Refresh that
// identified the amplifier.
QString IdentifiedTitle(const QString& port)
{
    return "Quendral ZEPH Utility v" + ShortVersion() + " - S/N " + ZeroPadded(Globals.m_SerialNumber, 5) + " on " +
           port + " at " + QString::number(Globals.m_dwBaudRate) + " bps";
}

// Compares only the last component of the path, so the directory, as in "/dev/modem", doesn't
// matter.
bool IsModem(const QString& port)
{
    return SameText(QFileInfo(port).fileName().toUtf8(), "modem");
}

} // namespace

QString PlainTitle()
{
    return "Quendral ZEPH Utility Revision " + ShortVersion();
}

PortPage::PortPage(Transport& transport)
    : m_transport(transport), SerialPortMenu(Named<QComboBox>("SerialPortMenu")),
      PortCheck(Named<QCheckBox>("PortCheck")), PortField(Named<QLineEdit>("PortField", Globals.m_PortField))
{
    SerialPortMenu->setAccessibleName("Serial port");
    SerialPortMenu->setFixedHeight(kPushButtonHeight);
    PortCheck->setAccessibleName("Use the typed device path");
    PortField->setAccessibleName("Device path");
    PortField->setFixedHeight(kPushButtonHeight);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->setSpacing(12);
    layout->addWidget(PlainLabel("StaticText18", "Choose Serial Port connected to ZEPH100:"), 0, 0, 1, 3);
    layout->addWidget(SerialPortMenu, 1, 0, 1, 2);
    layout->addWidget(PushButton("RefreshPortButton", "Refresh Port List", this, &PortPage::RefreshPortButton_Action),
                      1, 2);
    layout->addWidget(PortCheck, 2, 0);
    layout->addWidget(PortField, 2, 1);
    layout->addWidget(
        PushButton("TestCommunicationsButton", "Test Communications", this, &PortPage::TestCommunicationsButton_Action),
        2, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnMinimumWidth(2, 170);
    layout->setRowStretch(3, 1);

    // Signals that only the user raises, so that filling the controls opens nothing.
    connect(SerialPortMenu, &QComboBox::activated, this, &PortPage::SerialPortMenu_Change);
    connect(PortCheck, &QCheckBox::clicked, this, &PortPage::PortCheck_Action);
    connect(PortField, &QLineEdit::textEdited, this, &PortPage::PortField_TextChange);
    // Typing only records the path; the port is opened when the field is left, so that each
    // keystroke doesn't try to open one.
    OnLostFocus(*PortField, [this] { PortField_LostFocus(); });
}

// Restores the listed port by its name alone. RefreshPortButton_Action finds the row from that
// name, so the order of the ports may change between runs.
void PortPage::ReadPreferences(const VellEasyPrefs& prefs)
{
    Globals.m_PortField = prefs.GetPrefString("PortField", Globals.m_PortField);
    Globals.m_PortCheck = prefs.GetPrefBoolean("PortCheck");
    m_PortName = prefs.GetPrefString("PortName");
    PortField->setText(Globals.m_PortField);
    PortCheck->setChecked(Globals.m_PortCheck);
}

void PortPage::WritePreferences(VellEasyPrefs& prefs) const
{
    prefs.SetPrefBoolean("PortCheck", Globals.m_PortCheck);
    prefs.SetPrefString("PortField", Globals.m_PortField);
    prefs.SetPrefNumber("Port", m_Port);
    prefs.SetPrefString("PortName", m_PortName);
}

// A failed open still gives true, after the beep and the message: false means only that there was
// no choice to try.
bool PortPage::OpenSavedPort()
{
    RefreshPortButton_Action();
    if (!Globals.m_PortCheck && m_Port < 0)
        return false;
    // A listed port called "modem" is passed over without an error, while a typed path is opened
    // whatever its name.
    if ((Globals.m_PortCheck || !IsModem(ChosenPort())) && !m_transport.Serial1.Open(ChosenPort())) {
        TheDesktop().Beep();
        TheDesktop().MsgBox("Error opening serial port");
    }
    return true;
}

void PortPage::RefreshPortButton_Action()
{
    const QStringList names = SerialPort::PortNames();
    // An exact match wins; only without one does the loop accept another case. With "COM3" and
    // "com4" listed and "COM4" saved, this gives -1 and the loop then finds row 1. m_PortName
    // itself stays, so a port that is absent now can be found by a later refresh.
    m_Port = static_cast<int>(names.lastIndexOf(m_PortName));
    for (int row = static_cast<int>(names.size()) - 1; row >= 0 && m_Port < 0; --row)
        if (names[row].compare(m_PortName, Qt::CaseInsensitive) == 0)
            m_Port = row;
    SerialPortMenu->clear();
    SerialPortMenu->addItems(names);
    // Filling an empty combo box selects its first row; -1 undoes that, so no port looks chosen
    // when the saved one is missing.
    SerialPortMenu->setCurrentIndex(m_Port);
}

void PortPage::SerialPortMenu_Change(int row)
{
    Globals.m_PortCheck = false;
    // ChosenPort must follow the menu from here on. setChecked doesn't raise clicked, so
    // UseTypedPath doesn't run and close the port.
    PortCheck->setChecked(false);
    m_Port = row;
    m_PortName = SerialPortMenu->itemText(row);
    Reopen(m_PortName);
}

void PortPage::PortCheck_Action(bool checked)
{
    Globals.m_PortCheck = checked;
    UseTypedPath();
}

void PortPage::PortField_TextChange(const QString& path)
{
    bPortFieldChange = true;
    Globals.m_PortField = path;
}

void PortPage::PortField_LostFocus()
{
    if (bPortFieldChange)
        UseTypedPath();
}

void PortPage::UseTypedPath()
{
    // An empty path is not tried: the port stays as it is, and bPortFieldChange stays set, so a
    // pending edit is looked at again when the field is next left.
    if (PortCheck->isChecked() && PortField->text().isEmpty())
        return;
    bPortFieldChange = false;
    if (PortCheck->isChecked())
        Reopen(PortField->text());
    else
        m_transport.WhenFree(this, [this] { m_transport.Serial1.Close(); });
}

void PortPage::Reopen(const QString& path)
{
    // The path is captured by value because the action may run only after the lease is released,
    // when the caller's string may be gone.
    m_transport.WhenFree(this, [this, path] {
        if (m_transport.Serial1.Open(path))
            return;
        // Not from inside the click that took the field's focus: the box would swallow its release, and the button
        // would stay down.
        QMetaObject::invokeMethod(
            this, [path] { TheDesktop().MsgBox("Unable to open serial port " + path); }, Qt::QueuedConnection);
    });
}

QString PortPage::ChosenPort() const
{
    return PortCheck->isChecked() ? PortField->text() : SerialPortMenu->currentText();
}

void PortPage::TestCommunicationsButton_Action()
{
    // Leases are counted, not exclusive, so without this test a click during another operation
    // would mix its exchange with that one's.
    if (m_transport.IsLeased())
        return;
    // Refresh takes a lease of its own, but this one lasts until the function returns, so Released
    // comes after the message and the Identified signal.
    const LineLease lease(m_transport);
    const QString port = ChosenPort();
    const bool identified = RadioState(m_transport).Refresh();

    // The status tells more than `identified`, which is false both for the boot loader and for
    // silence.
    switch (Globals.m_FirmwareStatus) {
    case FirmwareStatus::BootLoader: {
        const QString text = "ZEPH waiting for firmware load. " + RadioState::SpeedSentence();
        MyMsgBox(text);
        Globals.SetStatusText(text);
        break;
    }
    case FirmwareStatus::Main:
        MyMsgBox(RadioState::RevisionSentence() + '\n' + RadioState::SpeedSentence());
        Globals.SetStatusText(RadioState::StatusText());
        break;
    case FirmwareStatus::Unknown:
        MyMsgBox("ZEPH is not responding.");
        break;
    }
    // Enables the controls whatever the test found, unlike CheckZEPHVersions, which does so only
    // for an identified amplifier.
    ShowDevice(identified, port, true);
}

bool PortPage::CheckZEPHVersions()
{
    const LineLease lease(m_transport);
    const QString port = ChosenPort();
    const bool identified = RadioState(m_transport).Refresh();

    Globals.SetStatusText(RadioState::StatusText());
    ShowDevice(identified, port, identified);
    // Emitted whether or not the amplifier answered, after Identified and while the lease is still
    // held.
    emit VersionsChecked();
    return identified;
}

void PortPage::ShowDevice(bool identified, const QString& port, bool enable)
{
    emit Identified(identified ? Globals.m_strMcuVersion : "--", identified ? IdentifiedTitle(port) : PlainTitle(),
                    enable);
}
