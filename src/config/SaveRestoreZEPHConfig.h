// SaveRestoreZEPHConfig: copies the amplifier's configuration to a file of the user's choice, and back.
#pragma once

class Transport;

namespace SaveRestoreZEPHConfig {

// Both hold the lease from their file dialog to their last status line. True if the whole work was done.
bool Save(Transport& transport);
bool Restore(Transport& transport);

} // namespace SaveRestoreZEPHConfig
