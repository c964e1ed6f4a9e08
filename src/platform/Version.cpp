#include "platform/Version.h"

QString ShortVersion()
{
    return ZEPH_VERSION;
}
