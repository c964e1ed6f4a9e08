// Timing, and the benchmark's table: each figure beside its floor or peer from the same run, and beside its target.
#pragma once

#include "platform/Clock.h"

#include <vector>

Duration TimeOf(const std::function<void()>& work);
Duration Median(std::vector<Duration> times);
Duration Median(int runs, const std::function<Duration()>& measure);

// The processor time that a process has used, and the memory that it holds, in MB.
Duration ProcessorTime(qint64 pid);
double ResidentMegabytes(qint64 pid);
// By how many MB our own memory exceeds, at its peak during the work, what it was before.
double MemoryGrowthOf(const std::function<void()>& work);

// `time` may be at most `most` times `floor`.
void ReportRatio(const QString& work, Duration time, const QString& floorName, Duration floor, double most);
// `figure` must stay under `limit`.
void ReportFigure(const QString& work, double figure, const QString& unit, double limit);
void ReportTime(const QString& work, Duration time, Duration limit);
// A figure with no target of its own, that helps to read the one before it.
void ReportAside(const QString& work, Duration time);

// A figure for work that went wrong means nothing, so this throws.
void Require(bool done, const char* work);
