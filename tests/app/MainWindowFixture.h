// MainWindowTest: the whole main window, started with the simulated amplifier on its saved port.
#pragma once

#include "app/Window1.h"
#include "support/LinkFixture.h"

#include <QTabWidget>

class MainWindowTest : public AmplifierTest {
protected:
    // Starts the program on this tab, keeping any preferences that an earlier start wrote.
    void Start(Tab tab = Tab::Port)
    {
        VellEasyPrefs prefs;
        prefs.Read();
        prefs.SetPrefNumber("First", 1);
        prefs.SetPrefNumber("Tab", static_cast<int>(tab));
        prefs.SetPrefString("PortName", kAmplifierPort);
        ASSERT_TRUE(prefs.Write());
        window.emplace().Event_Open();
    }

    void Show(Tab tab) { Find<QTabWidget>(*window, "TabPanel1").setCurrentIndex(static_cast<int>(tab)); }

    std::optional<Window1> window;
};
