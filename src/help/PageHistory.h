// PageHistory: the pages that a help window has shown, and the steps back and forward through them.
#pragma once

#include <QStringList>

// Older pages have higher positions. Nothing is ever dropped: a new page is put in at the current position, so those
// that Back stepped over can still be reached with Next.
struct PageHistory {
    void Add(const QString& file, const QString& title);

    // Each gives the page reached, or an empty text if there is no such step.
    QString Back();
    QString Next();

    bool CanStep() const { return IsBackHistory || IsNextHistory; }

    QStringList HistoryFile;
    QStringList HistoryTitle;
    qsizetype HistoryNum = 0;
    bool IsBackHistory = false;
    bool IsNextHistory = false;

private:
    QString StepBy(int distance);
};
