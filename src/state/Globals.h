// Globals: the state that the whole program shares, and the way into the status log.
#pragma once

#include <QString>

#include <functional>

enum class FirmwareStatus { Unknown, BootLoader, Main };

// The main window's tabs, in order.
enum class Tab { Port, Firmware, Operate, Configuration, CommandTester };

inline constexpr bool kVerboseOnly = true;

struct GlobalState {
    // Adds a time-stamped line to the status log, then handles pending events, also when the line is not shown.
    void SetStatusText(const QString& text, bool verboseOnly = false);
    void UpdateTimeStamp();

    // Takes each line of the status log, with its line end.
    std::function<void(const QString&)> statusLog;
    QString m_StatusText;
    QString mTIMESTAMP;

    // Folders: absolute paths that end in "/".
    QString appHelpFolder;
    QString m_FolderPath;
    QString m_ConfigFolderPath;

    // The amplifier, as last identified.
    FirmwareStatus m_FirmwareStatus = FirmwareStatus::Unknown;
    QString m_device;
    int m_dwBaudRate = 0;
    int m_dwMcuVersion = 0; // 100 x major + minor
    QString m_strMcuVersion;
    qint64 m_SerialNumber = 0;
    bool m_TunerInstalled = false;

    // The user's choices.
    Tab m_TabPanel = Tab::Port;
    bool m_Verbose = false;
    bool m_TraceMode = false;
    bool m_PortCheck = false;
    QString m_PortField = "/dev/ttyUSB0";
    int m_currentMemoriesBand = 0;
    QString fileToDisplay;

    // The firmware server and the download from it.
    QString m_FirmwareServer = "ftp.quendral.example"; // "host" or "host:port"
    QString m_FirmwareServerPassword = "utility@quendral.example";
    bool FTPDone = false;
    bool FTPError = false;
    QString FTPFile;
    bool mRETR = false;
};

inline GlobalState Globals;

// Where firmware and configuration files are kept unless the user chooses otherwise.
QString DefaultFirmwareFolder();
QString DefaultConfigurationFolder();
