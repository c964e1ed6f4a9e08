// Connects the FTP client, which knows nothing of this program, to the status log, Globals and the desktop.
#pragma once

void WireFTPClient();
