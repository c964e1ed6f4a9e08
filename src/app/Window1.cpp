/*
 * Builds the main window around one serial port, connects its pages and menu items, and carries
 * the program from start-up to shutdown. The constructor creates and wires everything; Event_Open
 * must follow it, to read the preferences, settle the licence, show the window and open the saved
 * port. Until that has finished, mStartup keeps incoming serial data from the terminal and keeps a
 * close from saving preferences. The pages share the Transport, and Globals holds the state they
 * have in common, such as the current tab. Closing waits until the line is free.
 */
#include "app/Window1.h"

#include "app/FTPWiring.h"
#include "app/MenuBar1.h"
#include "config/ConfigurationPage.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/LicenseAgreement.h"
#include "firmware/FirmwarePage.h"
#include "help/LumidexGlobals.h"
#include "link/OperatePage.h"
#include "link/PortPage.h"
#include "platform/Desktop.h"
#include "platform/EditMenu.h"
#include "platform/Files.h"
#include "platform/Widgets.h"
#include "platform/Window.h"
#include "state/Globals.h"
#include "terminal/CommandTesterPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QTabWidget>

namespace {

constexpr QSize kWindowSize(600, 560);
// Time for the rest of a poll's reply to arrive between the two flushes in TabPanel1_Change.
constexpr Duration kPauseAfterPolling = 100ms;
constexpr auto kMainHelpPage = "ZEPHUtility.htm";

// The fallback is returned as it is, so it must already be in a form to which a file name can be
// appended directly.
QString FolderOr(const QString& saved, const QString& fallback)
{
    return saved.isEmpty() ? fallback : AsFolderPath(saved);
}

} // namespace

// Members are initialised in the order in which the class declares them, not in the order written
// here. m_transport must stay declared before the pages, and m_portPage before m_firmwarePage,
// which is built from it.
Window1::Window1()
    : m_menus(new MenuBar1), TabPanel1(Named<QTabWidget>("TabPanel1")), m_portPage(new PortPage(m_transport)),
      m_firmwarePage(new FirmwarePage(m_transport, *m_portPage)), m_operatePage(new OperatePage(m_transport)),
      m_configurationPage(new ConfigurationPage(m_transport)), m_commandTesterPage(new CommandTesterPage(m_transport))
{
    setObjectName("Window1");
    SetMainWindow(this);
    setMenuBar(m_menus);
    setCentralWidget(TabPanel1);
    resize(kWindowSize);

    // The tab index is cast to Tab and back elsewhere in this class, so the order of these calls
    // must match the values of that enumeration.
    TabPanel1->addTab(m_portPage, "Port");
    TabPanel1->addTab(m_firmwarePage, "Firmware");
    TabPanel1->addTab(m_operatePage, "Operate");
    TabPanel1->addTab(m_configurationPage, "Configuration");
    TabPanel1->addTab(m_commandTesterPage, "Command Tester");
    SetPushButtonHeights(*this);

    Globals.statusLog = [this](const QString& line) { AppendToLog(*m_firmwarePage->StatusField, line); };
    // Connected only after the tabs are in, because QTabWidget emits currentChanged when its first
    // tab is added.
    connect(TabPanel1, &QTabWidget::currentChanged, this, &Window1::TabPanel1_Change);
    connect(&killTimer, &Timer::Action, this, &LicenseAgreement::QuitForMissingLicense);
    WireMenus();
    WirePages();
    WireFTPClient();
}

// Deleting the tab widget can change its current tab, so the signal is cut first; otherwise
// TabPanel1_Change could run on pages that are already gone.
Window1::~Window1()
{
    // The hook captured `this` and writes to a field of the Firmware page, so it must not outlive
    // either.
    Globals.statusLog = nullptr;
    // The pages and windows use our members, so they go first.
    TabPanel1->disconnect(this);
    // Left to the base class destructor, these children would be deleted only after Serial1,
    // m_transport and the other members had been destroyed.
    qDeleteAll(findChildren<Window*>(Qt::FindDirectChildrenOnly));
    delete TabPanel1;
}

void Window1::WireMenus()
{
    // Quitting waits for the line too. Closing all windows then leads to closeEvent here.
    connect(m_menus->FileQuit, &QAction::triggered, this,
            [this] { m_transport.WhenFree(this, &QApplication::closeAllWindows); });
    connect(m_menus->ViewVerboseLogging, &QAction::toggled, this, [](bool on) { Globals.m_Verbose = on; });
    connect(m_menus->ViewTrace, &QAction::toggled, this, [](bool on) { Globals.m_TraceMode = on; });
    connect(m_menus->HelpZEPHUtilHelp, &QAction::triggered, this,
            [] { LumidexGlobals.Lumidex->Run(LumidexGlobals.Lumidex->HelpFolder + kMainHelpPage); });
    connect(m_menus->HelpInBrowser, &QAction::triggered, this, [] {
        const QString page = Globals.appHelpFolder + kMainHelpPage;
        if (!TheDesktop().ShowURL(QUrl::fromLocalFile(page)))
            TheDesktop().MsgBox("No web browser could be started.",
                                "The help is this page:\n" + page + "\nHelp > ZEPH Utility Help shows it here.");
    });
    connect(m_menus->HelpReleaseNotes, &QAction::triggered, m_firmwarePage, &FirmwarePage::ShowReleaseNotes);
    connect(m_menus->HelpAboutZEPHUtil, &QAction::triggered, this, [] { AboutWindow::Instance()->Show(); });
}

void Window1::WirePages()
{
    connect(m_portPage, &PortPage::Identified, this, &Window1::ShowDevice);
    connect(m_firmwarePage, &FirmwarePage::Refused, this, &Window1::ShowDevice);
    // The signal's bool goes straight to setDisabled: true disables the whole tab widget, so the
    // user can't switch tabs while the page is at work.
    connect(m_firmwarePage, &FirmwarePage::Busy, TabPanel1, &QWidget::setDisabled);
    connect(m_firmwarePage, &FirmwarePage::FolderEntered, TabPanel1, qOverload<>(&QWidget::setFocus));
    connect(m_operatePage, &OperatePage::ValueEntered, TabPanel1, qOverload<>(&QWidget::setFocus));
    connect(m_configurationPage, &ConfigurationPage::Busy, TabPanel1, &QWidget::setDisabled);
    connect(&Serial1, &SerialPort::DataAvailable, m_commandTesterPage, [this] {
        if (!mStartup)
            m_commandTesterPage->Serial1_DataAvailable();
    });
}

// Both early returns come before show() and leave mStartup true, so a later Event_Close writes no
// preferences.
void Window1::Event_Open()
{
    setWindowTitle(PlainTitle());
    if (!QFileInfo::exists(Globals.appHelpFolder + kLicenseFile)) {
        killTimer.StartOnce();
        return;
    }

    ReadPreferences();
    // A nonzero "First" records that the agreement was accepted in an earlier run, and the dialog
    // is then skipped. WritePreferences stores m_Agree under that key.
    m_Agree = m_prefs.GetPrefNumber("First") != 0 || LicenseAgreement::Ask();
    if (!m_Agree) {
        QApplication::quit();
        return;
    }
    // TabPanel1_Change overwrites the global, so the saved tab is kept aside before the window is
    // shown.
    const Tab savedTab = Globals.m_TabPanel;
    show();

    QDir().mkpath(DefaultFirmwareFolder());
    QDir().mkpath(DefaultConfigurationFolder());
    Globals.SetStatusText(windowTitle());

    const bool havePort = m_portPage->OpenSavedPort();
    m_firmwarePage->Checklocalfiles();
    if (havePort)
        m_portPage->CheckZEPHVersions();
    {
        // The handler must run exactly once, also when the tab is the one showing already.
        const QSignalBlocker quiet(TabPanel1);
        // Without a port the saved tab is passed over and the Port tab comes up. ReadPreferences
        // has already limited savedTab to existing tabs.
        TabPanel1->setCurrentIndex(static_cast<int>(havePort ? savedTab : Tab::Port));
    }
    TabPanel1_Change();
    // From here on, serial data reaches the terminal and closing saves the preferences.
    mStartup = false;
}

void Window1::ReadPreferences()
{
    m_prefs.Read();
    const int tab = m_prefs.GetPrefNumber("Tab");
    // With the five tabs, 0 to 4 are accepted; a stored 5 or -1 gives the Port tab.
    Globals.m_TabPanel = tab >= 0 && tab < TabPanel1->count() ? static_cast<Tab>(tab) : Tab::Port;
    Globals.m_FolderPath = FolderOr(m_prefs.GetPrefString("FolderPath"), DefaultFirmwareFolder());
    Globals.m_ConfigFolderPath = FolderOr(m_prefs.GetPrefString("ConfigFolderPath"), DefaultConfigurationFolder());
    Globals.m_FirmwareServer = m_prefs.GetPrefString("FirmwareServer", Globals.m_FirmwareServer);
    Globals.m_FirmwareServerPassword =
        m_prefs.GetPrefString("FirmwareServerPassword", Globals.m_FirmwareServerPassword);
    // Checking an item emits toggled, and the handler from WireMenus sets the global. An item that
    // is already in the wanted state emits nothing, so the global then keeps its value.
    m_menus->ViewVerboseLogging->setChecked(m_prefs.GetPrefBoolean("Verbose"));
    m_menus->ViewTrace->setChecked(m_prefs.GetPrefBoolean("Trace"));
    m_portPage->ReadPreferences(m_prefs);
    m_commandTesterPage->ReadPreferences(m_prefs);
}

// The keys must stay the same as in ReadPreferences, or a setting is lost between runs. A failed
// write only brings up a message.
void Window1::WritePreferences()
{
    m_prefs.SetPrefNumber("First", m_Agree ? 1 : 0);
    m_prefs.SetPrefNumber("Tab", static_cast<int>(Globals.m_TabPanel));
    m_prefs.SetPrefString("FolderPath", Globals.m_FolderPath);
    m_prefs.SetPrefString("ConfigFolderPath", Globals.m_ConfigFolderPath);
    m_prefs.SetPrefString("FirmwareServer", Globals.m_FirmwareServer);
    m_prefs.SetPrefString("FirmwareServerPassword", Globals.m_FirmwareServerPassword);
    m_prefs.SetPrefBoolean("Verbose", Globals.m_Verbose);
    m_prefs.SetPrefBoolean("Trace", Globals.m_TraceMode);
    m_portPage->WritePreferences(m_prefs);
    m_commandTesterPage->WritePreferences(m_prefs);
    if (!m_prefs.Write())
        TheDesktop().MsgBox("Unable to save the preferences in " + VellEasyPrefs::Path());
}

// Until it is set below, Globals.m_TabPanel still names the tab being left, while `tab` is the one
// being entered.
void Window1::TabPanel1_Change()
{
    const bool inMainFirmware = Globals.m_FirmwareStatus == FirmwareStatus::Main;
    const auto tab = static_cast<Tab>(TabPanel1->currentIndex());

    m_operatePage->StopPolling();
    // The terminal must not show the end of a poll.
    if (Globals.m_TabPanel == Tab::Operate && tab == Tab::CommandTester && !m_transport.IsLeased()) {
        // The first flush drops what has arrived, the pause lets the rest of the last reply come
        // in, and the second flush drops that. Under a lease this is skipped, since it would
        // discard bytes that the holder may be waiting for.
        Serial1.Flush();
        SleepCurrentThread(kPauseAfterPolling);
        Serial1.Flush();
    }

    Globals.m_TabPanel = tab;
    if (tab == Tab::Firmware)
        m_firmwarePage->StatusField->setFocus();
    else if (tab == Tab::Operate && inMainFirmware)
        m_operatePage->StartPolling();
    else if (tab == Tab::CommandTester)
        m_commandTesterPage->Enter(inMainFirmware);
}

void Window1::ShowDevice(const QString& revision, const QString& title, bool enable)
{
    m_firmwarePage->MCUinstalledText->setText(revision);
    setWindowTitle(title);
    UIElementsEnable(enable);
}

void Window1::UIElementsEnable(bool on)
{
    m_configurationPage->UIElementsEnable(on);
    m_operatePage->UIElementsEnable(on);
}

// Qt delivers a key here when the focused widget hasn't accepted it. The base class gets the event
// as well, whatever Event_KeyDown did with it.
void Window1::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(*event);
    QMainWindow::keyPressEvent(event);
}

void Window1::Event_KeyDown(const QKeyEvent& key)
{
    if (Globals.m_TabPanel == Tab::Firmware)
        ApplyWindowEditKey(*m_firmwarePage->StatusField, key);
    else if (Globals.m_TabPanel == Tab::CommandTester)
        ApplyWindowEditKey(*m_commandTesterPage->TesterTermField, key);
}

// Under a lease the close is refused and requested again once the line is free, so an exchange
// isn't cut off midway. That second close() comes back through here and tests the lease anew.
void Window1::closeEvent(QCloseEvent* event)
{
    if (m_transport.IsLeased()) {
        event->ignore();
        m_transport.WhenFree(this, [this] { close(); });
        return;
    }
    Event_Close();
}

// If start-up was broken off, for instance by a refused licence, the stored preferences stay
// untouched.
void Window1::Event_Close()
{
    m_operatePage->StopPolling();
    for (Window* window : findChildren<Window*>(Qt::FindDirectChildrenOnly))
        window->close();
    m_firmwarePage->Stop();
    if (!mStartup)
        WritePreferences();
}
