// The help window's contents and index lists, and the two files that they come from.

#include "help/LumidexViewer.h"
#include "help/TopicList.h"
#include "platform/Files.h"

QDomDocument LumidexViewer::ReadXml(const QString& fileName, const QString& format)
{
    const QString advice = "Lumidex cannot read the " + fileName + " file. Please make sure that it is ";
    // The bytes go to the parser undecoded, so that the XML declaration can tell their encoding.
    const auto content = ReadWholeFile(HelpFolder + fileName);
    QDomDocument document;
    if (!content)
        FailToStart(advice + "located in the help folder and that it is compatible with Lumidex.");
    else if (!document.setContent(*content))
        FailToStart(advice + "a valid XML file that is compatible with Lumidex's " + format + " format.");
    return document;
}

void LumidexViewer::LoadTOC()
{
    tocxml = ReadXml("lxtoc.xml", "TOC");
}

// Needs the document from LoadTOC. Only the top level is listed here; deeper rows appear as
// SelectListTopic expands the chapters on the way to the page.
void LumidexViewer::ListTOC(const QString& page)
{
    HelpList->clear();
    ListTOCFolder(tocxml.documentElement(), HelpList->Top());
    SelectListTopic(page);
}

void LumidexViewer::ListTOCFolder(const QDomElement& chapter, QTreeWidgetItem& row)
{
    // Each row adds itself to `row`, which then owns it.
    for (const HelpEntry& entry : ContentsEntries(chapter))
        new TopicRow(row, entry, entry.kind == HelpEntry::Kind::Chapter ? IconCategory : IconPage);
}

void LumidexViewer::SelectListTopic(const QString& page)
{
    QTreeWidgetItem* row = &HelpList->Top();
    // Expanding a chapter fills in the rows among which the next step is looked up. Once a step
    // isn't listed, `row` is null and the rest of the path is passed over.
    for (const QDomElement& step : PathTo(FindPage(tocxml, HelpFolder, page)))
        if (row)
            row = SelectListDig(*row, step);
}

// Expands the chapter, or selects the page, that `step` is among the rows of `parent`. Null if it is not listed.
QTreeWidgetItem* LumidexViewer::SelectListDig(QTreeWidgetItem& parent, const QDomElement& step)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        TopicRow* row = TopicRow::From(parent.child(i));
        // Elements are equal only if they are the same node, so `step` must come from the document
        // that the rows were made from.
        if (row->entry.element != step)
            continue;
        if (row->IsChapter())
            row->setExpanded(true);
        else
            HelpList->Select(*row);
        return row;
    }
    return nullptr;
}

void LumidexViewer::HelpList_CellClick(QTreeWidgetItem* row)
{
    GetSelectedTopic(TopicRow::From(row));
}

void LumidexViewer::HelpList_ExpandRow(QTreeWidgetItem* row)
{
    // The "*" key expands every row below the current one, pages too.
    if (!TopicRow::From(row)->IsChapter())
        return;
    row->setIcon(0, IconCategoryOpen);
    // Appends without a check for existing rows. Collapsing removes them, so a chapter opened
    // again doesn't list its entries twice.
    ListTOCFolder(TopicRow::From(row)->entry.element, *row);
}

void LumidexViewer::HelpList_CollapseRow(QTreeWidgetItem* row)
{
    if (!TopicRow::From(row)->IsChapter())
        return;
    row->setIcon(0, IconCategory);
    HelpList->RemoveRowsOf(*row);
}

void LumidexViewer::HelpList_DoubleClick(QTreeWidgetItem* row)
{
    row->setExpanded(!row->isExpanded());
}

void LumidexViewer::SetChaptersExpanded(QTreeWidgetItem& parent, bool expanded)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        if (TopicRow* row = TopicRow::From(parent.child(i)); row->IsChapter()) {
            // Expanding creates the chapter's rows at once, through HelpList_ExpandRow, so the
            // call below finds them. Collapsing has already removed them, and that call then finds
            // none.
            row->setExpanded(expanded);
            SetChaptersExpanded(*row, expanded);
        }
    }
}

void LumidexViewer::ListIndex()
{
    IndexList->clear();
    indexml = ReadXml("lxindex.xml", "Index");
    for (const HelpEntry& topic : IndexEntries(indexml))
        new TopicRow(IndexList->Top(), topic);
}
