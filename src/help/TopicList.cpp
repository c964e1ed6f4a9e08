/*
 * Sets up the rows and the look of a list, and moves its selection by visible rows. Both steps
 * find a neighbour of the selected row and leave the rest to SelectIfAny, which passes a missing
 * row on as null.
 */
#include "help/TopicList.h"

namespace {

constexpr int kIndentation = 14;

} // namespace

TopicRow::TopicRow(QTreeWidgetItem& parent, const HelpEntry& entry, const QIcon& picture) : entry(entry)
{
    setText(0, entry.Name());
    setIcon(0, picture);
    // A chapter has no rows until it is expanded, and nothing else can be expanded.
    if (IsChapter())
        setChildIndicatorPolicy(ShowIndicator);
    else
        setFlags(flags() | Qt::ItemNeverHasChildren);
    parent.addChild(this);
}

TopicList::TopicList()
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(kIndentation);
    setExpandsOnDoubleClick(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TopicRow* TopicList::SelectedRow() const
{
    return TopicRow::From(selectedItems().value(0));
}

void TopicList::Select(QTreeWidgetItem& row)
{
    setCurrentItem(&row, 0, QItemSelectionModel::ClearAndSelect);
    scrollToItem(&row);
}

TopicRow* TopicList::SelectAbove()
{
    return SelectIfAny(SelectedRow() ? itemAbove(SelectedRow()) : nullptr);
}

TopicRow* TopicList::SelectBelow()
{
    // With nothing selected, the step down starts at the first row, while the step up gives null.
    return SelectIfAny(SelectedRow() ? itemBelow(SelectedRow()) : topLevelItem(0));
}

TopicRow* TopicList::SelectIfAny(QTreeWidgetItem* row)
{
    if (row)
        Select(*row);
    return TopicRow::From(row);
}

void TopicList::RemoveRowsOf(QTreeWidgetItem& chapter)
{
    // Climbs from the current row through its parents, so that a row deep inside the chapter is
    // found too. This has to happen while the rows still exist.
    for (const QTreeWidgetItem* row = currentItem(); row; row = row->parent())
        if (row->parent() == &chapter)
            selectionModel()->clear();
    qDeleteAll(chapter.takeChildren());
}

void TopicList::ScrollToPrefix(const QString& text)
{
    // Without further flags, this looks at top-level rows only and ignores letter case.
    if (const QTreeWidgetItem* row = findItems(text, Qt::MatchStartsWith).value(0))
        scrollToItem(row, PositionAtTop);
}
