// ConfigurationPage: the Configuration tab. Its buttons start a save or a restore, or open one of four windows.
#pragma once

#include "link/Transport.h"

#include <QWidget>

class QPushButton;

class ConfigurationPage : public QWidget {
    Q_OBJECT

public:
    explicit ConfigurationPage(Transport& transport);

    // After an identification of the amplifier.
    void UIElementsEnable(bool on);

signals:
    // True when a button's work starts and false when it has ended. The tabs are to be disabled in between.
    void Busy(bool busy);

private:
    void SaveConfigButton_Action();
    void RestoreConfigButton_Action();
    void DisplayFaultTableButton_Action();
    void EraseMemoriesButton_Action();
    void ResetConfigButton_Action();
    void EditConfigButton_Action();

    QPushButton* AddButton(const QString& name, const QString& caption, void (ConfigurationPage::*action)());
    void RunAction(void (ConfigurationPage::*action)());
    template <class Kind>
    void ShowWindow();

    Transport& m_transport;

    QPushButton* SaveConfigButton;
    QPushButton* RestoreConfigButton;
    QPushButton* EditConfigButton;
    QPushButton* DisplayFaultTableButton;
    QPushButton* EraseMemoriesButton;
    QPushButton* ResetConfigButton;
};
