// What the control words do. A word that is neither here nor in RtfText.cpp is passed over.
#include "rtf/RtfModule.h"
#include "rtf/RtfParser.h"
#include "rtf/RtfText.h"

namespace {

// Set by DoCommand's parameter: on for 1, off for other numbers. RtfParseCommand gives 1 to a word
// that has no number, so "\b" turns bold on and "\b0" turns it off.
constexpr std::pair<const char*, bool RtfState::*> kSwitches[] = {
    {"b", &RtfState::bold},
    {"i", &RtfState::italic},
    {"ul", &RtfState::underline},
    {"outl", &RtfState::outline},
    {"shad", &RtfState::shadow},
    {"caps", &RtfState::capitals},
    {"scaps", &RtfState::smallcapitals},
};

// These carry their own value, because "ulnone" must turn the line off although it arrives with
// the parameter 1, as words without a number do. The styles of line all end in the one underline
// flag.
constexpr std::pair<const char*, bool> kUnderlines[] = {
    {"uld", true}, {"uldb", true}, {"ulw", true}, {"ulnone", false}};

// Of the paragraph's settings, "pard" resets just the alignment here. It sets kLeft and not
// kDefault, so the view gets an explicit left alignment.
constexpr std::pair<const char*, RtfState::Alignment> kAlignments[] = {
    {"pard", RtfState::kLeft}, {"ql", RtfState::kLeft},      {"qc", RtfState::kCentre},
    {"qr", RtfState::kRight},  {"qj", RtfState::kJustified},
};

// Pointers to members let one loop in Actions() serve both words; the parameter is an index into
// the colour table.
constexpr std::pair<const char*, QColor RtfState::*> kColors[] = {{"cf", &RtfState::foregroundcolor},
                                                                  {"cb", &RtfState::backgroundcolor}};

// The word itself is handed to SetEncoding() as the name of the encoding, with the number 0.
constexpr const char* kCharacterSets[] = {"ansi", "mac", "pc", "pca", "deflang"};

// A field shows its result, which its "fldrslt" group holds as ordinary text; its instruction is not shown.
constexpr const char* kSkippedGroups[] = {
    "pict",   "macpict", "pmmetafile", "wmetafile", "dibitmap", "wbitmap", "header", "headerl", "headerr", "headerf",
    "footer", "footerl", "footerr",    "footerf",   "fldinst",  "xe",      "tc",     "object",  "*"};

// Words that are known, but ask for what a plain styled view doesn't show.
constexpr auto kWordsWithoutEffect =
    // The document and its footnotes
    "deftab hyphotz linestart fracwidth makebackup defformat psover ftnsep ftnsepc ftncn endnotes enddoc ftntj ftnbj "
    "ftnstart ftnrestart paperw paperh margl margr margt margb facingp gutter margmirror landscape pgnstart widowctrl "
    "revisions revprop revbar "
    // Sections
    "sectd endnhere binfsxn binsxn sbknone sbkcol sbkpage sbkeven sbkodd cols colsx linebetcol linemod linex "
    "linestarts linerestart lineppage linecont pgwxxn pghsxn marglsxn margrsxn margtsxn margbsxn guttersxn lndscpxcsn "
    "titlepg headery footery pgnstarts pgncont pgnrestart pgnx pgny pgndec pgnucrm pgnlcrm pgnucltr pgnlcltr vertalt "
    "vertal vertalc vertalj "
    // Paragraphs and tabs
    "intbl keep keepn noline pagebb sbys fi li ri sb sa sl tx tqr tqc tqdec tb tldot tlhyph tlul tlth tleq "
    // Borders and shading
    "brdtp brdrb brdrl brdrr brdrbtw brdrbar box brdrs brdrth brdrsh brdrdb brdrdot brdrhair brdrw brdrcf brdrsp "
    "shading bghoriz bgvert bgfdiag bgcross bgdcross bgdkhoriz bgdkvert bgkfdiag bgbkbdiag bgdkdcross cfpat cbpat "
    // Frames
    "absw absh phmmrg phpg phcol posx posxc posxi posxo posxr posxl pvmrg pvpg pvpara posy posyil posyt posyc posyb "
    "dxfrtext dyfrtext "
    // Tables
    "trowd trgaph cellx clmgf clmrg clbrdrb clbrdrt clbrdrl clbrdrr trql trqc trleft trrh clshdng clbghoriz clbgvert "
    "clbgfdiag clbgcross clbgdcross clbgkhor clbgkdcross clbgdkhor clbgdkvert clbgdkfdiag clbgdkcross clbgdkdcross "
    "clcfpat clcbpat "
    // Characters, breaks and key names
    "deleted dn revised strike up v lang chpgn chftn chatn chftnsep chftnsepc l - : alt shift ctrl fn "
    // Fields
    "field fldrslt";

// A pixel is 0.75 points, as in the view, and so 1.5 half points. "\fs24" gives 24 / 1.5 = 16
// pixels, which the view turns back into 16 * 0.75 = 12 points.
constexpr double kHalfPointsPerPixel = 1.5;
// Quarter points in a point: "\expnd6" gives 6 / 4 = 1.5 points.
constexpr double kQuarterPoints = 4;

} // namespace

// Builds the table from control word to handler. Keys have to be lower case, since DoCommand()
// lowers a word before it looks it up. A handler gets the parser and the word's number; one that
// needs more, such as a table or a skipped group, goes on reading from the parser's input, which
// then stands right behind the word.
QHash<QByteArray, RtfParser::Action> RtfParser::Actions()
{
    QHash<QByteArray, Action> actions = {
        {"rtf", [](RtfParser& p, qint64 n) { p.rtfversion = n; }},
        {"deff", [](RtfParser& p, qint64 n) { p.defaultfontid = n; }},
        {"ansicpg", [](RtfParser& p, qint64 n) { p.Top().SetEncoding("ansicp", n); }},
        {"fonttbl", [](RtfParser& p, qint64) { p.ParseFontTable(); }},
        {"colortbl", [](RtfParser& p, qint64) { p.ParseColorTable(); }},
        {"stylesheet", [](RtfParser& p, qint64) { p.ParseStylesheet(); }},
        {"info", [](RtfParser& p, qint64) { p.ParseInfo(); }},
        {"s", &RtfParser::ApplyStyle},
        {"f", &RtfParser::SelectFont},
        {"plain", [](RtfParser& p, qint64) { p.Top().SetPlain(); }},
        {"fs", [](RtfParser& p, qint64 n) { p.Top().textsize = static_cast<double>(n) / kHalfPointsPerPixel; }},
        {"expnd", [](RtfParser& p, qint64 n) { p.Top().expanded = static_cast<double>(n) / kQuarterPoints; }},
        {"'", &RtfParser::WriteByte},
        {"u", &RtfParser::WriteUnicode},
        {"uc", [](RtfParser& p, qint64 n) { p.Top().fallbackCount = n; }},
    };
    // The loops assign with [], so a word that is listed twice gets the handler of the later loop.
    for (const auto& [word, flag] : kSwitches)
        actions[word] = [flag = flag](RtfParser& p, qint64 n) { p.Top().*flag = n == 1; };
    for (const auto& [word, on] : kUnderlines)
        actions[word] = [on = on](RtfParser& p, qint64) { p.Top().underline = on; };
    for (const auto& [word, alignment] : kAlignments)
        actions[word] = [alignment = alignment](RtfParser& p, qint64) { p.Top().alignment = alignment; };
    for (const auto& [word, color] : kColors)
        actions[word] = [color = color](RtfParser& p, qint64 n) {
            // Until a colour table has been read, the colour stays as it is. With a table, an
            // index outside it gives black.
            if (p.colortable)
                p.Top().*color = p.colortable->getcolor(n);
        };
    for (const char* word : kCharacterSets)
        actions[word] = [word](RtfParser& p, qint64) { p.Top().SetEncoding(word, 0); };
    // The handler reads through the group's closing brace, so nothing in the group reaches
    // DoCommand(). "*" is among these words, so a group such as "{\*\generator x;}" is dropped
    // whole, whatever word follows the star.
    for (const char* word : kSkippedGroups)
        actions[word] = [](RtfParser& p, qint64) { p.SkipGroup(); };
    // An empty handler isn't the same as no entry: it ends the search in DoCommand() before
    // RtfTextOf() is asked for a text.
    for (const QByteArray& word : QByteArray(kWordsWithoutEffect).split(' '))
        actions[word] = [](RtfParser&, qint64) {};
    return actions;
}

// Carries out one control word or symbol. The table of handlers comes first; only a word that it
// lacks is looked up as text, and one that has neither changes nothing. Notify() follows in each
// case, after the handler has finished its changes to the state.
void RtfParser::DoCommand(const QByteArray& command, qint64 parameter)
{
    // Built at the first call and then shared by all parsers, which is why handlers get their
    // parser as an argument.
    static const QHash<QByteArray, Action> kActions = Actions();
    const QByteArray word = command.toLower();
    if (const auto action = kActions.constFind(word); action != kActions.cend())
        (*action)(*this, parameter);
    else if (const auto text = RtfTextOf(word))
        Write(*text);
    Notify();
}

// Sets the font and the encoding of the text that follows together, as the bytes of a run are
// decoded by the character set of its font. Without a font table both stay as they are. A number
// that the table lacks gives the system font and character set 0.
void RtfParser::SelectFont(qint64 id)
{
    if (!fonttable)
        return;
    Top().font = fonttable->getfont(id);
    Top().SetEncoding("fcharset", fonttable->getcharset(id));
}

void RtfParser::WriteUnicode(qint64 unit)
{
    Write(RtfState::DecodeUnicode(unit));
    RtfModule::RtfSkipFallback(*input, Top().fallbackCount);
}
