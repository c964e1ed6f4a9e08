// The program's version, as the build gives it.
#pragma once

#include <QString>

QString ShortVersion();
