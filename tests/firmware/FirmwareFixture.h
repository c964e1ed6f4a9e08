// FirmwareTest: the main window on its Firmware tab, with the status log's lines kept for the test.
#pragma once

#include "app/MainWindowFixture.h"
#include "support/SampleFirmware.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class FirmwareTest : public MainWindowTest {
protected:
    void Start()
    {
        MainWindowTest::Start(Tab::Firmware);
        Globals.statusLog = [this](const QString&) {
            statusLines << Globals.m_StatusText;
            if (onStatusLine)
                onStatusLine(statusLines.last());
        };
        amplifier.Forget();
    }

    bool Enabled(const QString& name) { return Find(*window, name).isEnabled(); }
    QString Installed() { return LabelText(*window, "MCUinstalledText"); }
    QString Available() { return LabelText(*window, "MCUavailableText"); }

    // Presses Send and returns when all that follows from it has ended.
    void Send()
    {
        statusLines.clear();
        Press(*window, "SendZEPHButton");
        DoEvents(250ms);
    }

    const QString folder = InHome("Quendral/ZEPH_Firmware/");
    std::function<void(QString line)> onStatusLine;
};
