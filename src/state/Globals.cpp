#include "state/Globals.h"

#include "platform/Clock.h"
#include "platform/Files.h"

#include <QDir>

void GlobalState::SetStatusText(const QString& text, bool verboseOnly)
{
    UpdateTimeStamp();
    if (!verboseOnly || m_Verbose) {
        m_StatusText = text;
        if (statusLog)
            statusLog(mTIMESTAMP + text + '\n');
    }
    DoEvents();
}

void GlobalState::UpdateTimeStamp()
{
    mTIMESTAMP = LocalTime().time().toString(Qt::ISODate) + ' ';
}

QString DefaultFirmwareFolder()
{
    return AsFolderPath(QDir::home().filePath("Quendral/ZEPH_Firmware"));
}

QString DefaultConfigurationFolder()
{
    return AsFolderPath(QDir::home().filePath("Quendral/ZEPH_Configuration"));
}
