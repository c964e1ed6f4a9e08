// What the two downloads, with curl and with our own FTP client, have in common.
#pragma once

#include <QString>

inline const QString kServerDirectory = "/ZEPH/firmware";
inline const QString kNothingNewerText = "Your folder has the most recent ZEPH100 firmware files from Quendral.";
