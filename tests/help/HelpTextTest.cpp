/*
 * Checks the help's text functions, which sort links and files into kinds, decode script links,
 * strip HTML and mark a search term. Each table row pairs an input with its expected result, and
 * one loop runs the rows. Only the highlighting reads a file, so only that test needs the
 * ProgramTest fixture.
 */
#include "help/HelpLinks.h"
#include "help/PageText.h"
#include "support/Fixtures.h"

namespace {

TEST(HelpLinks, SourcesAndPageLinksDifferInWhatLeavesTheHelp)
{
    using enum LinkKind;
    // A scheme counts only at the start, so "see-mailto:me" is a help file, while a script marker
    // counts further in too. An external scheme at the start wins over a script marker behind it.
    const struct {
        const char* link;
        LinkKind asSource;
        LinkKind inPage;
    } cases[] = {
        {"#part", Anchor, HelpFile},
        {"HTTPS://a.example/LXScript:x", External, External},
        {"MailTo:me@a.example", External, External},
        {"see-mailto:me", HelpFile, HelpFile},
        {"news://a.example", External, HelpFile},
        {"http://a.example/a b", HelpFile, External},
        {"x lxscript:go", Script, Script},
    };
    for (const auto& [link, asSource, inPage] : cases) {
        EXPECT_EQ(KindOfSource(link), asSource) << link;
        EXPECT_EQ(KindOfPageLink(link), inPage) << link;
    }
    // Only the text between the two markers is kept. Single quotes become double and %20 and %26
    // are decoded, but %2F and %27 stay encoded.
    EXPECT_EQ(DecodeScript("a lxscript:Say('x%20%26%2F%27')LXScript:more"), "Say(\"x &%2F%27\")");
}

TEST(HelpLinks, TheLastExtensionGivesAFilesKind)
{
    using enum FileKind;
    // In "a.htm/readme" the dot belongs to the folder, so the file has no extension.
    const std::pair<const char*, FileKind> cases[] = {
        {"chapter.middle.htm", Page}, {"photo.gif.html", Page}, {"NOTES.TXT", Text},     {"a.htm.JPG", Picture},
        {"film.mov", Video},          {"tone.aiff", Audio},     {"manual.pdf", Unknown}, {"a.htm/readme", Unknown},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(KindOfFile(name), kind) << name;
}

TEST(PageText, StrippingLeavesWhatTheBodyShows)
{
    // What precedes the body is dropped and a tag becomes one space, even if it spans a line
    // break. Entities are decoded once: "&amp;quot;" ends as "&quot;". The case of "&Eacute;"
    // matters, since it tells É from é.
    const std::pair<const char*, const char*> cases[] = {
        {"<title>Head</title><BODY class=x>Tu<b>ne</b>", " Tu ne "},
        {"no body<br\r\n>here", "no body here"},
        {"<p title='2*3'>seen\r\n<b>too", " seen\r\n too"},
        {"&QUOT;&#034;&#34;&#039;&#39;&minus;&#8364;&SZLIG;", "\"&#034;\"'&#39;-€ß"},
        {"&Eacute;&eacute;&EACUTE;&#233;&OElig;&oelig;", "Éé&EACUTE;éŒœ"},
        {"&amp;quot; &AMP; &nbsp; R&D < 3", "&quot; & &nbsp; R&D < 3"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(StripHTML(html), text);
}

using PageFile = ProgramTest;

TEST_F(PageFile, HighlightsTheTermLiterallyAndOnlyInVisibleText)
{
    const struct {
        const char* term;
        const char* html;
        const char* marked;
    } cases[] = {
        {"tune", "<title>tune</title><body><a href='tune.htm'>Tune</a> retuned",
         "<title>tune</title><body><a href='tune.htm'>[TUNE]</a> re[TUNE]d"},
        {"amp", "<body>amp &amp; Amp", "<body>[AMP] &amp; [AMP]"},
        {"x{2}", "<body>xx x{2}", "<body>xx [X{2}]"},
        {"(s.w)\\1", "<body>sawsaw (s.w)\\1", "<body>sawsaw [(S.W)\\1]"},
        {"é", "café <i>É</i>", "caf[É] <i>[É]</i>"},
    };
    for (const auto& [term, html, marked] : cases) {
        PutFile(InHome("page.htm"), html);
        EXPECT_EQ(SearchHighlight(term, InHome("page.htm")),
                  QString(marked)
                      .replace("[", R"(<span style="font-weight: bold;background: #FFFF66;">)")
                      .replace("]", "</span>"));
    }
    EXPECT_EQ(SearchHighlight("tune", InHome("missing.htm")), "");
}

} // namespace
