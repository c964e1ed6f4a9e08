// PortPage: the Port tab. It chooses and opens the serial port, and tells what is at the other end.
#pragma once

#include "link/RadioState.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class VellEasyPrefs;

// The main window's title while no amplifier is identified.
QString PlainTitle();

class PortPage : public QWidget {
    Q_OBJECT

public:
    explicit PortPage(Transport& transport);

    void ReadPreferences(const VellEasyPrefs& prefs);
    void WritePreferences(VellEasyPrefs& prefs) const;

    // Lists the ports and opens the saved one. False if there is no saved port to look for an amplifier on.
    bool OpenSavedPort();

    // Identifies the amplifier and reports in the status log. True if its main firmware answered.
    bool CheckZEPHVersions();

signals:
    // After each identification: the installed revision as it is shown, the main window's title, and whether the
    // controls that need an amplifier are to be enabled.
    void Identified(const QString& revision, const QString& title, bool enable);
    void VersionsChecked();

private:
    void SerialPortMenu_Change(int row);
    void PortCheck_Action(bool checked);
    void PortField_TextChange(const QString& path);
    void PortField_LostFocus();
    void RefreshPortButton_Action();
    void TestCommunicationsButton_Action();

    void UseTypedPath();
    void Reopen(const QString& path);
    QString ChosenPort() const;
    void ShowDevice(bool identified, const QString& port, bool enable);

    Transport& m_transport;
    int m_Port = -1;
    QString m_PortName;
    bool bPortFieldChange = false;

    QComboBox* SerialPortMenu;
    QCheckBox* PortCheck;
    QLineEdit* PortField;
};
