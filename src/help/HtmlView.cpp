/*
 * Reads local files, turns them into HTML by their kind and shows them in a text browser. LoadFile
 * and followed links pass through Load; LoadPage brings its own HTML and joins at Display.
 * Complete ends each successful load, and also a jump within the page. The mouse and key handlers
 * note the link's text before the base class sees the event, because that may emit anchorClicked
 * and so run FollowLink.
 */
#include "help/HtmlView.h"

#include "help/HelpLinks.h"
#include "platform/Files.h"
#include "platform/Widgets.h"

#include <QMouseEvent>

namespace {

constexpr int kPageMargin = 12;

// Escaping makes "a < b" appear as typed instead of being read as markup.
QString TextAsHtml(QString text)
{
    // In text that may wrap, Qt takes CR LF for two line ends.
    return R"(<pre style="white-space: pre-wrap">)" + text.replace("\r\n", "\n").toHtmlEscaped() + "</pre>";
}

// Nothing for a kind of file that the pane can't show.
std::optional<QString> AsHtml(const QString& file, const QByteArray& content)
{
    switch (KindOfFile(file)) {
    case FileKind::Page:
        return QString::fromUtf8(content);
    case FileKind::Text:
        return TextAsHtml(QString::fromUtf8(content));
    case FileKind::Picture:
        // Percent-encoding keeps a name like "a #1.png" whole, as "a%20%231.png"; otherwise the #
        // would start a fragment. The HTML escaping then protects the attribute.
        return "<img src=\"" + QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).toHtmlEscaped() + "\">";
    default:
        return std::nullopt;
    }
}

} // namespace

HtmlView::HtmlView()
{
    // Pages and the search's highlight are made for white paper, whatever the desktop's colours.
    UsePaperColours(*this);
    document()->setDefaultStyleSheet("a { color: #0645ad; }");
    document()->setDocumentMargin(kPageMargin);

    // Keeps QTextBrowser from loading links itself; it still emits anchorClicked.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::FollowLink);
}

void HtmlView::LoadFile(const QString& file)
{
    Load(QUrl::fromLocalFile(file));
}

void HtmlView::LoadPage(const QString& html, const QString& file)
{
    Display(html, QUrl::fromLocalFile(file));
}

void HtmlView::FollowLink()
{
    if (CancelLoad && CancelLoad(m_chosenLink))
        return;
    const QUrl address = document()->baseUrl().resolved(m_chosenLink);
    // A link to a place in the shown page only scrolls, so the file isn't read again and HTML
    // given to LoadPage stays. A link to the same page without a fragment does load it anew.
    if (address.hasFragment() && address.matches(document()->baseUrl(), QUrl::RemoveFragment))
        Complete(address);
    else
        Load(address);
}

void HtmlView::Load(const QUrl& address)
{
    const QString file = address.toLocalFile();
    const QString name = address.toDisplayString(QUrl::PreferLocalFile);
    const auto content = ReadWholeFile(file);
    if (!content)
        emit Error(CannotRead, "Cannot read " + name);
    else if (const auto html = AsHtml(file, *content))
        Display(*html, address);
    else
        emit Error(CannotShow, "Cannot show or play " + name);
}

void HtmlView::Display(const QString& html, const QUrl& address)
{
    // Set before the HTML, so that its relative pictures resolve against this page and not the
    // previous one.
    document()->setBaseUrl(address.adjusted(QUrl::RemoveFragment));
    setHtml(html);
    SetStatus({});
    Complete(address);
}

void HtmlView::Complete(const QUrl& address)
{
    scrollToAnchor(address.fragment(QUrl::FullyDecoded));
    emit DocumentComplete(address);
}

void HtmlView::SetStatus(const QString& text)
{
    // The new text is stored before the signal goes out, and moving the pointer along one link
    // emits only once.
    if (std::exchange(m_status, text) != text)
        emit StatusChanged(text);
}

void HtmlView::mouseMoveEvent(QMouseEvent* event)
{
    SetStatus(anchorAt(event->pos()));
    QTextBrowser::mouseMoveEvent(event);
}

void HtmlView::mouseReleaseEvent(QMouseEvent* event)
{
    m_chosenLink = anchorAt(event->pos());
    QTextBrowser::mouseReleaseEvent(event);
}

void HtmlView::keyPressEvent(QKeyEvent* event)
{
    // Tab selects a link, whichever way it moves; Return then follows it.
    QTextCursor inLink = textCursor();
    // charFormat() describes the character before the cursor. At the selection's start that would
    // be the one ahead of the link, so the cursor goes to its end.
    inLink.setPosition(inLink.selectionEnd());
    m_chosenLink = inLink.charFormat().anchorHref();
    QTextBrowser::keyPressEvent(event);
}

void HtmlView::leaveEvent(QEvent* event)
{
    SetStatus({});
    QTextBrowser::leaveEvent(event);
}
