/*
 * Keeps files and titles in two parallel lists and moves one current position through them, up for
 * Back and down for Next.
 */
#include "help/PageHistory.h"

#include <algorithm>

void PageHistory::Add(const QString& file, const QString& title)
{
    HistoryFile.insert(HistoryNum, file);
    HistoryTitle.insert(HistoryNum, title);
}

QString PageHistory::Back()
{
    return IsBackHistory ? StepBy(1) : QString();
}

QString PageHistory::Next()
{
    return IsNextHistory ? StepBy(-1) : QString();
}

QString PageHistory::StepBy(int distance)
{
    // An empty list gives 0 here, which keeps the clamp's bounds in order and lets value() return
    // an empty text.
    const qsizetype oldest = std::max<qsizetype>(0, HistoryFile.size() - 1);
    HistoryNum = std::clamp<qsizetype>(HistoryNum + distance, 0, oldest);
    IsBackHistory = HistoryNum < oldest;
    IsNextHistory = HistoryNum > 0;
    return HistoryFile.value(HistoryNum);
}
