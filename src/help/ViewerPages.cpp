// How the help window opens pages, follows links and remembers where it has been.

#include "help/HelpLinks.h"
#include "help/HtmlView.h"
#include "help/LumidexGlobals.h"
#include "help/LumidexHistory.h"
#include "help/LumidexViewer.h"
#include "help/PageText.h"
#include "help/TopicList.h"
#include "platform/Desktop.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace {

constexpr qsizetype kHistoryMenuLength = 15;

} // namespace

void LumidexViewer::OpenPage(const QString& page)
{
    TabSelected(Pane::Contents);
    ShowFirstPage(page.isEmpty() ? HomePage : page);
}

// The first page enters the history without lighting Back, since nothing came before it.
void LumidexViewer::ShowFirstPage(const QString& page, const QString& term)
{
    AddToHistory(page);
    ListTOC(page);
    LoadHelpFile(page, History::Leave, term);
}

void LumidexViewer::GoTo(const QString& page, History history, const QString& term)
{
    if (page.isEmpty())
        return;
    TopNavBar->update();
    ListTOC(page);
    LoadHelpFile(page, history, term);
}

void LumidexViewer::LoadHelpFile(const QString& file, History history, const QString& term)
{
    const FileKind kind = KindOfFile(file);
    if (!QFileInfo::exists(file) || kind == FileKind::Unknown)
        return;
    if (history == History::Add && IsDocument(file))
        RecordVisit(file);

    const bool highlight = kind == FileKind::Page && !term.isEmpty() && UseFullTextSearch && ShowSearchHighlights;
    const QString html = highlight ? SearchHighlight(term, file) : QString();
    IsLXLink = true;
    if (html.isEmpty())
        HelpView->LoadFile(file);
    else
        HelpView->LoadPage(html, file);
}

void LumidexViewer::GetSelectedTopic(const TopicRow* row)
{
    if (!row || row->IsChapter() || row->entry.Name().isEmpty())
        return;
    const QString source = row->entry.Source();
    const QString file = SourceFile(HelpFolder, source);
    if (const LinkKind kind = KindOfSource(source); kind != LinkKind::HelpFile)
        OpenOutside(source, kind);
    else if (row->treeWidget() == HelpList)
        LoadHelpFile(file, History::Add);
    else if (QFileInfo::exists(file))
        GoTo(file, History::Add, row->term);
}

bool LumidexViewer::OpenOutside(const QString& link, LinkKind kind)
{
    if (kind == LinkKind::External)
        TheDesktop().ShowURL(QUrl(link));
    else if (kind == LinkKind::Script)
        LumidexGlobals.Lumidex->RunScript(DecodeScript(link));
    return kind == LinkKind::External || kind == LinkKind::Script;
}

bool LumidexViewer::HelpView_CancelLoad(const QString& address)
{
    return OpenOutside(address, KindOfPageLink(address));
}

void LumidexViewer::HelpView_DocumentComplete(const QUrl& address)
{
    const QString file = address.toLocalFile();
    if (std::exchange(IsLXLink, false) || !IsDocument(file))
        return;
    RecordVisit(file);
    ListTOC(file);
}

void LumidexViewer::HelpView_StatusChanged(const QString& text)
{
    const LinkKind kind = KindOfPageLink(text);
    StatusLabel->setText(kind == LinkKind::External ? text : kind == LinkKind::Script ? "Click to Run Script" : "");
}

void LumidexViewer::HelpView_Error(int number, const QString& text)
{
    IsLXLink = false;
    LumidexGlobals.LXViewerError(number, text);
}

void LumidexViewer::AddToHistory(const QString& page)
{
    if (!QFileInfo::exists(page))
        return;
    const QDomElement listed = FindPage(tocxml, HelpFolder, page);
    m_history.Add(page, listed.isNull() ? QFileInfo(page).fileName() : listed.attribute("name"));
}

void LumidexViewer::RecordVisit(const QString& page)
{
    AddToHistory(page);
    m_history.IsBackHistory = true;
    TopNavBar->update();
}

void LumidexViewer::ShowLXHistoryMenu()
{
    if (!m_history.CanStep())
        return;
    LXHistoryMenu->clear();
    for (qsizetype i = 0; i < std::min(m_history.HistoryFile.size(), kHistoryMenuLength); ++i)
        AddLXHistoryMenu(i);
    LXHistoryMenu->popup(QCursor::pos());
}

void LumidexViewer::AddLXHistoryMenu(qsizetype position)
{
    auto* item = new LumidexHistory(m_history.HistoryTitle[position], m_history.HistoryFile[position], LXHistoryMenu);
    // Qt draws an empty box beside every item that could be checked.
    item->setCheckable(position == m_history.HistoryNum);
    item->setChecked(position == m_history.HistoryNum);
    LXHistoryMenu->addAction(item);
}

void LumidexViewer::LoadHistoryTopic(const QString& file)
{
    GoTo(file, History::Add);
}
