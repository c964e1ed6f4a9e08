// The text of help pages: what the search looks at, and how its hits are marked.
#pragma once

#include <QString>

// The page's body with a blank for each tag, and with the common character references decoded.
QString StripHTML(const QString& html);

// Whether the text of the page that `source` names holds the term. False if it names no readable file.
bool SearchPage(const QString& term, const QString& helpFolder, const QString& source);

// The page's HTML with the term marked wherever its body shows it. Empty if the file can't be read.
QString SearchHighlight(const QString& term, const QString& page);
