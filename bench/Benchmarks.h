// The benchmarks. Each runs in a fresh home folder and prints its own rows.
#pragma once

// Program.cpp: the real program, on a display of its own.
void BenchStart();
void BenchPoll();

// Documents.cpp
void BenchRtf();
void BenchProgressLog();
void BenchHelp();

// Terminal.cpp
void BenchTerminal();
