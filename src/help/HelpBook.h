// The entries of the help's contents and index documents, and the search through them.
#pragma once

#include <QDomDocument>
#include <QList>

struct HelpEntry {
    enum class Kind { Chapter, Page, Topic };

    QString Name() const { return element.attribute("name"); }
    QString Source() const { return element.attribute("source"); }

    Kind kind = Kind::Page;
    QDomElement element;
};

// The chapters and pages directly inside a chapter or the contents' root, in document order.
QList<HelpEntry> ContentsEntries(const QDomElement& parent);
// The index's topics, in document order.
QList<HelpEntry> IndexEntries(const QDomDocument& index);

// The first page element whose source names this file; null if there is none.
QDomElement FindPage(const QDomDocument& contents, const QString& helpFolder, const QString& file);
// The elements from the top level of the contents down to this one. Empty for a null element.
QList<QDomElement> PathTo(QDomElement element);

// The pages whose name, key or description holds the term, or with `fullText` their text, in document order.
QList<HelpEntry> MatchingPages(const QDomDocument& contents, const QString& helpFolder, const QString& term,
                               bool fullText);
