// FirmwarePage: the Firmware tab, which also holds the status log. Each of its jobs has a file of its own.
#pragma once

#include "firmware/FTP.h"
#include "firmware/MCULoader.h"
#include "platform/Shell.h"
#include "platform/Timer.h"

#include <QWidget>

class PortPage;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FirmwarePage : public QWidget {
    Q_OBJECT

public:
    FirmwarePage(Transport& transport, PortPage& portPage);

    // Finds the newest firmware file in the folder, after falling back to the default folder if need be.
    void Checklocalfiles();

    bool ShowReleaseNotes();

    // Downloads with our own FTP client instead of curl.
    void FTPTimer_Action();

    // The main window is closing: ends a download, and drops a load or a check that is about to start.
    void Stop();

    QPlainTextEdit* const StatusField;
    QLabel* const MCUinstalledText;

signals:
    // Return was pressed in the folder field, which is to give up the focus.
    void FolderEntered();
    // Something other than a ZEPH100 has answered. The arguments are those of PortPage::Identified.
    void Refused(const QString& revision, const QString& title, bool enable);
    // While a load runs, nothing in the main window may be used.
    void Busy(bool running);

private:
    QGroupBox* FolderGroup();
    QGroupBox* DownloadGroup();
    QGroupBox* VersionsGroup();
    bool RefuseOtherDevice(const QString& model);

    // FirmwareFolder.cpp
    void DefaultButton_Action();
    void BrowseButton_Action();
    bool FolderPath_KeyDown(const QKeyEvent& key);
    void CheckFolderPath();
    void GetRevButton_Action();
    void ZEPHVersionsTimer_Action();
    bool HasRequiredFiles() const { return m_newest.m_mstrPath != VersionedFilename::kNone; }

    // CopyNewFiles.cpp
    void CopyNewFilesButton_Action();
    void DoDownload();

    // FTPDownload.cpp
    void DoMacDownload();

    // SendFirmware.cpp
    void SendZEPHButton_Action();
    void SendAllTimer_Action();
    void AwaitAmplifier();
    void RunLoad();
    void LoadNewestFile();

    Transport& m_transport;
    PortPage& m_portPage;
    MCULoader m_loader{m_transport, *MCUinstalledText};
    VersionedFilename m_newest;
    Shell MyShell;
    FTP m_ftp;
    Timer FTPTimer{250ms};
    Timer ZEPHVersionsTimer{250ms};
    Timer SendAllTimer{250ms};

    QLineEdit* const FolderPath;
    QLabel* const MCUavailableText;
    QPushButton* const GetRevButton;
    QPushButton* const CopyNewFilesButton;
    QPushButton* const SendZEPHButton;
};
