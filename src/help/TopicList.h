// TopicList: a list of the help window's left column, whose rows stand for entries of the contents or the index.
#pragma once

#include "help/HelpBook.h"

#include <QTreeWidget>

struct TopicRow : QTreeWidgetItem {
    // The row belongs to `parent`, and goes below its other rows.
    TopicRow(QTreeWidgetItem& parent, const HelpEntry& entry, const QIcon& picture = {});

    // Every row of a TopicList is one of these.
    static TopicRow* From(QTreeWidgetItem* item) { return static_cast<TopicRow*>(item); }
    bool IsChapter() const { return entry.kind == HelpEntry::Kind::Chapter; }

    HelpEntry entry;
    // The term that found a search hit.
    QString term;
};

class TopicList : public QTreeWidget {
public:
    TopicList();

    QTreeWidgetItem& Top() const { return *invisibleRootItem(); }
    // Null if there is none.
    TopicRow* SelectedRow() const;
    void Select(QTreeWidgetItem& row);

    // Each selects the visible row next to the selected one and gives it; null, with no change, if there is none.
    TopicRow* SelectAbove();
    TopicRow* SelectBelow();

    // Removes a chapter's rows. A selection among them ends instead of moving to a neighbour.
    void RemoveRowsOf(QTreeWidgetItem& chapter);
    // Makes the first row whose name begins with the text the top visible one.
    void ScrollToPrefix(const QString& text);

private:
    TopicRow* SelectIfAny(QTreeWidgetItem* row);
};
