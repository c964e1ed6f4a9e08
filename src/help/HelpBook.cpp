/*
 * Turns the contents and index documents into lists of entries and looks pages up in them. Lists
 * for display take one level of children, while the lookup by file and the search go through the
 * page elements at any depth. An entry's QDomElement refers to the document's own node, so
 * changing it changes the document.
 */
#include "help/HelpBook.h"

#include "help/HelpLinks.h"
#include "help/PageText.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <array>

namespace {

// Tags are lowered before the lookup, so the keys in `kinds` must be lower case. Elements with
// other tags are skipped.
QList<HelpEntry> ChildEntries(const QDomElement& parent, const QHash<QString, HelpEntry::Kind>& kinds)
{
    QList<HelpEntry> entries;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (const auto kind = kinds.find(child.tagName().toLower()); kind != kinds.end())
            entries.append({*kind, child});
    return entries;
}

QList<HelpEntry> AllPages(const QDomDocument& contents)
{
    const QDomNodeList elements = contents.elementsByTagName("page");
    QList<HelpEntry> pages;
    for (int i = 0; i < elements.count(); ++i)
        pages.append({HelpEntry::Kind::Page, elements.at(i).toElement()});
    return pages;
}

bool AttributesHold(const QDomElement& page, const QString& term)
{
    return std::ranges::any_of(std::array{"name", "key", "desc"}, [&](const char* attribute) {
        return page.attribute(attribute).contains(term, Qt::CaseInsensitive);
    });
}

} // namespace

QList<HelpEntry> ContentsEntries(const QDomElement& parent)
{
    return ChildEntries(parent, {{"chapter", HelpEntry::Kind::Chapter}, {"page", HelpEntry::Kind::Page}});
}

QList<HelpEntry> IndexEntries(const QDomDocument& index)
{
    return ChildEntries(index.documentElement(), {{"topic", HelpEntry::Kind::Topic}});
}

// Both paths are cleaned before the comparison, which heeds letter case. Pages without a source
// are passed over, as theirs would resolve to the help folder itself.
QDomElement FindPage(const QDomDocument& contents, const QString& helpFolder, const QString& file)
{
    const QString wanted = QDir::cleanPath(file);
    for (const HelpEntry& page : AllPages(contents))
        if (!page.Source().isEmpty() && SourceFile(helpFolder, page.Source()) == wanted)
            return page.element;
    return {};
}

QList<QDomElement> PathTo(QDomElement element)
{
    QList<QDomElement> path;
    // Stops at the root element, whose parent is the document and not an element. For a page in a
    // chapter the path is chapter, page.
    for (; element.parentNode().isElement(); element = element.parentNode().toElement())
        path.prepend(element);
    return path;
}

QList<HelpEntry> MatchingPages(const QDomDocument& contents, const QString& helpFolder, const QString& term,
                               bool fullText)
{
    QList<HelpEntry> matches;
    // The attributes are tried first, so a page's text is searched only when they don't hold the
    // term.
    for (const HelpEntry& page : AllPages(contents))
        if (AttributesHold(page.element, term) || (fullText && SearchPage(term, helpFolder, page.Source())))
            matches.append(page);
    return matches;
}
