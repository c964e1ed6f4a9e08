// The help window's Search pane.

#include "help/LumidexGlobals.h"
#include "help/LumidexViewer.h"
#include "help/TopicList.h"
#include "platform/Desktop.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr auto kCreditsTerm = "lumidex credits";
constexpr auto kCredits = "Lumidex is the help viewer of ZEPH Utility, made by Quendral.";
constexpr auto kCreditsAddress = "https://www.quendral.example/lumidex";

bool IsBlank(const QString& term)
{
    return term.isEmpty() || term == " " || term == "  ";
}

} // namespace

bool LumidexViewer::SearchField_KeyDown(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return)
        StartSearch();
    return false;
}

void LumidexViewer::StartSearch()
{
    ClearSearch();
    const QString term = SearchField->text();
    if (IsBlank(term)) {
        SearchList->setFocus();
        LumidexGlobals.LXError("Please enter a keyword or phrase that you wish to search for.");
    } else if (term.toLower() == kCreditsTerm) {
        SearchList->setFocus();
        ShowCredits();
    } else {
        SearchTOC(term);
        if (SearchList->topLevelItemCount() == 0)
            ReportNoMatches();
        SearchField->setFocus();
        SearchField->selectAll();
    }
}

void LumidexViewer::OpenSearch(const QString& term)
{
    TabSelected(Pane::Search);
    ClearSearch();
    SearchField->setText(IsBlank(term) ? QString() : term);
    if (!IsBlank(term))
        SearchTOC(term);

    const TopicRow* firstHit = TopicRow::From(SearchList->topLevelItem(0));
    if (!firstHit) {
        ShowFirstPage(HomePage);
        ReportNoMatches();
        return;
    }
    const QString source = firstHit->entry.Source();
    const QString file = SourceFile(HelpFolder, source);
    if (const LinkKind kind = KindOfSource(source); kind == LinkKind::HelpFile && QFileInfo(file).isFile()) {
        ShowFirstPage(file, term);
    } else {
        ShowFirstPage(HomePage);
        OpenOutside(source, kind);
    }
}

void LumidexViewer::ClearSearch()
{
    SearchList->clear();
    StatusLabel->clear();
}

void LumidexViewer::SearchTOC(const QString& term)
{
    for (const HelpEntry& page : MatchingPages(tocxml, HelpFolder, term, UseFullTextSearch)) {
        auto* hit = new TopicRow(SearchList->Top(), page, IconPage);
        hit->term = term;
    }
}

void LumidexViewer::ReportNoMatches()
{
    TheDesktop().Beep();
    StatusLabel->setText("Sorry, No Matches Were Found.");
}

void LumidexViewer::ShowCredits()
{
    TheDesktop().Beep();
    if (TheDesktop().Offer("Lumidex 4.0", kCredits, "Visit Lumidex Web Site"))
        TheDesktop().ShowURL(QUrl(kCreditsAddress));
}
