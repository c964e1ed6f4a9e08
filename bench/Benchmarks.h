// The benchmarks. Each runs in a fresh home folder and prints its own rows.
#pragma once

#include "state/Globals.h"

// Those of an owner who has agreed to the licence, and last had this port (or none) and this tab.
void SavePreferences(const QString& port, Tab tab);

// Serial.cpp
void BenchConfiguration();
void BenchFirmware();

// Program.cpp: the real program, on a display of its own.
void BenchStart();
void BenchPoll();

// Documents.cpp
void BenchRtf();
void BenchProgressLog();
void BenchHelp();

// Terminal.cpp
void BenchTerminal();

// Ftp.cpp
void BenchFtpFile();
void BenchFtpTree();
void BenchFtpListing();
