// FileTypes1: the kinds of file that the open and save dialogs offer, as name filters.
#pragma once

#include <QString>

namespace FileTypes1 {

inline const QString ZEPHConfig = "ZEPH100 Configuration File (*.ZEPHConfig)";
inline const QString pWindowsZEPHConfig = "Windows ZEPH100 Config File (*.ZEPHConfig)";
inline const QString All = pWindowsZEPHConfig + ";;" + ZEPHConfig;

} // namespace FileTypes1
