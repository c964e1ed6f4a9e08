// Window1: the main window. It owns the serial port and the five pages, wires them, and runs start-up and shutdown.
#pragma once

#include "link/Transport.h"
#include "platform/Timer.h"
#include "state/VellEasyPrefs.h"

#include <QMainWindow>

class CommandTesterPage;
class ConfigurationPage;
class FirmwarePage;
class MenuBar1;
class OperatePage;
class PortPage;
class QTabWidget;

class Window1 : public QMainWindow {
    Q_OBJECT

public:
    Window1();
    ~Window1() override;

    // Start-up. It shows the window, unless the program can't run.
    void Event_Open();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void WireMenus();
    void WirePages();
    void ReadPreferences();
    void WritePreferences();
    void Event_Close();
    void Event_KeyDown(const QKeyEvent& key);
    void TabPanel1_Change();
    void ShowDevice(const QString& revision, const QString& title, bool enable);
    void UIElementsEnable(bool on);

    SerialPort Serial1;
    Transport m_transport{Serial1};
    VellEasyPrefs m_prefs;
    Timer killTimer{250ms};
    bool mStartup = true;
    bool m_Agree = false;

    MenuBar1* m_menus;
    QTabWidget* TabPanel1;
    PortPage* m_portPage;
    FirmwarePage* m_firmwarePage;
    OperatePage* m_operatePage;
    ConfigurationPage* m_configurationPage;
    CommandTesterPage* m_commandTesterPage;
};
