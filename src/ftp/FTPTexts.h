// The texts of FTP operations that more than one place knows.
#pragma once

namespace FTPText {

inline constexpr auto kFileDeleted = "File has been deleted.";
inline constexpr auto kListTransferred = "The file list has been transferred.";
inline constexpr auto kFileTransferred = "File Transfer Complete.";
inline constexpr auto kFileRenamed = "File Rename Complete.";
inline constexpr auto kDirectoryDeleted = "The directory has been deleted.";
inline constexpr auto kDirectoryTransferred = "Directory Transfer Complete.";
inline constexpr auto kDirectoryChanged = "Directory Change Complete.";
inline constexpr auto kDirectoryRemoved = "Empty Directory Removed.";
inline constexpr auto kDirectoryCreated = "Directory Created.";
inline constexpr auto kWorkingDirectoryRead = "The working directory has been transferred.";
inline constexpr auto kLoggedOn = "Connected to Quendral server.";
inline constexpr auto kLoggedOff = "Logoff Complete.";
inline constexpr auto kModeChanged = "Chmod Command Complete.";
inline constexpr auto kSystemInformation = "System information received.";

inline constexpr auto kGetFileStatus = "Get file ";
inline constexpr auto kInvalidCommand = "Error: invalid command text.";
inline constexpr auto kLostWay = "Error: unexpected working directory: ";

// A file's name follows each of these.
inline constexpr auto kCannotWrite = "Error writing local file: ";
inline constexpr auto kCannotOpen = "Cannot open file: ";

} // namespace FTPText
