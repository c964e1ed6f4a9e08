/*
 * Feeds short RTF texts to the parser and checks what a recorder got from it: the text, the order
 * of the calls and the formatting in force at a given character. One test takes the tokenizer
 * alone. Plain text cases share ExpectTexts, which also checks the closing call. Later tests use
 * broken, deeply nested and random input, where reading must still end and keep the text before
 * the damage. The last ones hold the parser themselves, to cancel it or to attach a progress bar.
 */
#include "Recorder.h"
#include "rtf/RtfModule.h"
#include "support/Fixtures.h"

#include <limits>
#include <random>
#include <sys/resource.h>

namespace {

// The most memory that the process has held so far, in MB.
double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. On a system that counts in bytes the result would come
    // out 1024 times too large.
    constexpr double kKilobytesPerMegabyte = 1024;
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

void ExpectTexts(std::initializer_list<std::pair<QByteArray, QString>> cases)
{
    for (const auto& [rtf, text] : cases) {
        const Recorder read = Read(rtf);
        EXPECT_EQ(read.text, text) << rtf.left(100).toStdString();
        // The closing call must come exactly once and last, even when the input breaks off in the
        // middle of a group.
        EXPECT_TRUE(read.calls.endsWith('>') && read.calls.count('>') == 1) << rtf.left(100).toStdString();
    }
}

TEST(RtfTokenizer, SplitsWordNumberAndDelimiter)
{
    // A value that no case parses to, so that finding it afterwards proves that a control symbol
    // left the number alone.
    constexpr qint64 kUntouched = 77;
    // A word without a number counts as 1, a lone minus as 0, and a number too large stops at the
    // limit. One space after a word is its delimiter and disappears; other delimiters stay. After
    // a quote two places are read as hex, so E9 gives 14 x 16 + 9 = 233, and in "'4}x" the brace
    // is used up as the second place.
    const std::tuple<QByteArray, QByteArray, qint64, QByteArray> cases[] = {
        {"b  x", "b", 1, " x"},
        {"fs24x", "fs", 24, "x"},
        {"li-720\\i", "li", -720, "\\i"},
        {"b- x", "b", 0, "x"},
        {"x2-3 y", "x", 2, "y"},
        {"PAR\r\n", "PAR", 1, "\r\n"},
        {"fs5", "fs", 5, ""},
        {"", "", 1, ""},
        {"'E9 x", "'", 233, " x"},
        {"'4}x", "'", 4, "x"},
        {"'", "'", 0, ""},
        {"~ 5", "~", kUntouched, " 5"},
        {"-5", "-", kUntouched, "5"},
        {"\xE9x", "\xE9", kUntouched, "x"},
        {"x99999999999999999999;", "x", std::numeric_limits<qint64>::max(), ";"},
    };
    for (const auto& [bytes, command, parameter, rest] : cases) {
        RtfStream stream(bytes);
        QByteArray word = "old";
        qint64 number = kUntouched;
        RtfModule::RtfParseCommand(stream, word, number);
        EXPECT_EQ(std::tuple(word, number, stream.Read(99).toByteArray()), std::tuple(command, parameter, rest));
    }
}

TEST(RtfParser, WritesTextAndSpecialCharacters)
{
    // Raw line breaks and the control character 3 vanish, while a backslash before a line break
    // starts a new line. \cell and \nestcell write a space and \row a line break, but the \nestrow
    // inside the skipped \* group writes nothing.
    ExpectTexts({
        {"{\\rtf1 a\r\nb\3c\td}", "abc\td"},
        {"a\\PAR b\\line c\\\nd\\tab e", "a\r\nb\r\nc\r\nd e"},
        {R"(\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\{\}\\)", "—–•‘’“”{}\\"},
        {R"(On 160\~m, a\_b, c\-d)", "On 160\u00A0m, a\u2011b, cd"},
        {R"(\trowd\cellx900\cellx1800\intbl Band\cell Power\cell\row After)", "Band Power \r\nAfter"},
        {R"(a\page b\SECT c\column d\unheardof12 e)", "a\r\nb\r\nc\r\nde"},
        {R"(\intbl Relay\nestcell{\*\nesttableprops\trowd\cellx900\nestrow}12V\nestcell\cell Left\column Right)",
         "Relay 12V  Left\r\nRight"},
    });
}

TEST(RtfParser, WritesTheDateAndTime)
{
    const FakeClock clock;
    QLocale::setDefault(QLocale("de_DE"));
    ExpectTexts({{R"(\chdate|\chdpl|\chdpa|\chtime)", "Dienstag, 5. März 2024|Dienstag, 5. März 2024|05.03.24|09:15"}});
    // The default locale belongs to the whole process, so later tests would go on in German
    // without this.
    QLocale::setDefault(QLocale::system());
}

TEST(RtfParser, DecodesBytesInTheEncodingOfTheirGroup)
{
    // With no character set word, E9 reads as it does under \mac. Code pages 850 and -1 are not
    // taken up: E6 stays the ж of 1251. \f3 names no character set, so it keeps the encoding that
    // \f2 brought.
    ExpectTexts({
        {"\\'e9\xE9", "ÈÈ"},
        {"\\ANSI\\deflang1033\\'e9\xE9\\'80", "éé€"},
        {R"(\pc{\mac\'e9}\'e9)", "Èé"},
        {R"(\ansicpg1251\'e6\ansicpg850\'e6\ansicpg-1\'e6\ansicpg866\'a6)", "жжжж"},
        {R"(\ansicpg1250\'e8\ansicpg1253\'d9\ansicpg1257\'e0\ansicpg932\'82\'b1)", "čΩąこ"},
        {R"({\fonttbl{\f1\fcharset77 A;}{\f2\fcharset0 B;}{\f3 C;}}\f2\'e9\f3\'e9\f1\'e9)", "ééÈ"},
    });
}

TEST(RtfParser, AFontsCharacterSetChoosesTheCodePageOfItsText)
{
    const std::tuple<int, QByteArray, QString> cases[] = {
        {161, R"(\'c5\'ed\'e9\'f3\'f7\'f5\'f4\'de\'f2 \'dd\'f4\'ef\'e9\'ec\'ef\'f2)", "Ενισχυτής έτοιμος"},
        {162, R"(Y\'fckseltici haz\'fdr)", "Yükseltici hazır"},
        {163, R"(\'d0\'e0i)", "Đài"},
        {177, R"(\'e4\'ee\'e2\'e1\'f8 \'ee\'e5\'eb\'ef)", "המגבר מוכן"},
        {178, R"(\'c7\'e1\'e3\'d6\'ce\'e3 \'cc\'c7\'e5\'d2)", "المضخم جاهز"},
        {186, R"(Stiprintuvas \'e1jungtas)", "Stiprintuvas įjungtas"},
        {204, R"(\'d3\'f1\'e8\'eb\'e8\'f2\'e5\'eb\'fc \'e3\'ee\'f2\'ee\'e2.)", "Усилитель готов."},
        {222, R"(\'e0\'a4\'c3\'d7\'e8\'cd\'a7\'a2\'c2\'d2\'c2)", "เครื่องขยาย"},
        {238, R"(Zesilova\'e8 p\'f8ipraven)", "Zesilovač připraven"},
        {128, R"(\'8f\'80\'94\'f5\'8a\'ae\'97\'b9)", "準備完了"},
        {129, R"(\'c1\'d8\'ba\'f1 \'bf\'cf\'b7\'e1)", "준비 완료"},
        {134, R"(\'d7\'bc\'b1\'b8\'be\'cd\'d0\'f7)", "准备就绪"},
        // Johab and Symbol: the text keeps the code page that was in force.
        {130, R"(\'e6)", "ж"},
        {2, R"(\'e6)", "ж"},
    };
    for (const auto& [charset, bytes, text] : cases) {
        const QByteArray fonts =
            R"({\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset)" + QByteArray::number(charset) + " X;}}";
        // The document's own code page is 1251, which makes ж the sign that a font changed
        // nothing. The closing \f0 has character set 0 and must turn E9 into é, where 1251 would
        // give another letter.
        const Recorder read = Read(R"({\rtf1\ansi\ansicpg1251\deff0)" + fonts + R"(\f1 )" + bytes + R"(\f0\'e9})");
        EXPECT_EQ(read.text, text + "é") << charset;
    }
}

TEST(RtfParser, JoinsTheTwoBytesOfACharacter)
{
    const QString bad(QChar::ReplacementCharacter);
    // Line breaks between the two bytes don't part them, but a word, a brace or the end of the
    // input does, and the lone first byte becomes a replacement character. After 81 the byte 20
    // can't be a second byte, so the space survives. 82 41 is a possible pair without a character,
    // so both bytes together give one replacement.
    ExpectTexts({
        {"\\ansicpg932\\'8f\r\n\\'80\\'94\\'f5{\\'8a\\'ae}", "準備完"},
        // A printable second byte may stand as it is, or as a control symbol.
        {R"(\ansicpg932\'83e\'83X\'83g \'95\\\'83\{\'83\})", "テスト 表ボマ"},
        {R"(\ansicpg932\'82a\'82\par\'82{\'b1}\'82\b\'82\'b1 x\'82)",
         "Ｂ" + bad + "\r\n" + bad + "ｱ" + bad + "こ x" + bad},
        {R"(\ansicpg932\'81\'20\'82\'41\'82\u12371?)", bad + " " + bad + bad + "こ"},
        {R"({\fonttbl{\f1\fcharset136 B;}}\f1\'a4\'a4\'a4\'81\'a4\'a4)", "中" + bad + "中"},
    });
}

TEST(RtfParser, ReadsUnicodeAndSkipsJustItsFallback)
{
    ExpectTexts({
        {R"(\u233?a\u937 ?b)", "éaΩb"},
        {R"(\u8212\'97a\u8212\{b)", "—a—b"},
        {"\\u8212\r\n?a", "—a"},
        {R"(\u8212\par a)", "—\r\na"},
        {R"(\u945\u946?{\u947}a\u948{b})", "αβγaδb"},
        {R"({\uc2\u8230..a}\u8230.b\uc0\u8230 c)", "…a…b…c"},
        {R"(\u-10179?\u-8704?)", "😀"},
        {R"(\u70000?\uc99999999999999999999\u65 rest)", "\uFFFDA"},
    });
}

TEST(RtfParser, SkipsWhatIsNotShown)
{
    // Escaped braces don't close a skipped group. The bytes after \bin are counted, not read:
    // \bin4 passes over "{}}}" although its braces don't balance, and \BIN2 does the same inside a
    // group that is being skipped.
    ExpectTexts({
        {R"(a{\*\x b\}{c}\'7d d}e)", "ae"},
        {R"(a{\pict\pngblip 89504e47}{\info{\title T}}{\header h}{\footerf f}b)", "ab"},
        {R"(a\bin4 {}}}b{\*\x\BIN2 }}c}d)", "abd"},
    });
}

TEST(RtfParser, AFieldShowsItsResultInItsOwnFormatting)
{
    // The same field with and without inner groups and \* marks. Groups nested in the instruction
    // must not end its skipping early, or "HYPERLINK z" would show up in the text.
    for (const QByteArray field : {
             R"({\field{\*\fldinst{HYPERLINK "http://x/"}}{\fldrslt{\ul\cf1 the notes}}})",
             R"({\field\flddirty{\fldinst HYPERLINK "http://x/"}{\fldrslt\ul\cf1 the notes}})",
             R"({\field{\*\fldinst{\*\fldinst x}{\b y}HYPERLINK z}{\fldrslt{\ul\cf1 the notes}}})",
             R"({\field{\fldinst{\*\x x}{\b\*\y y}HYPERLINK z}{\fldrslt{\ul\cf1 the notes}}})",
         }) {
        const Recorder read = Read(R"({\rtf1{\colortbl;\red255\green0\blue0;}{\i See )" + field + " now.}\\par Next}");
        EXPECT_EQ(read.text, "See the notes now.\r\nNext") << field.toStdString();
        // The result adds underline and red to the italic of the group around the field. Both are
        // gone again at "now", and the italic too at "Next".
        EXPECT_TRUE(read.At('h') == (RtfState{.italic = true, .underline = true, .foregroundcolor = Qt::red}))
            << field.toStdString();
        EXPECT_TRUE(read.At('w') == RtfState{.italic = true}) << field.toStdString();
        EXPECT_TRUE(read.At('N') == RtfState{}) << field.toStdString();
    }
}

TEST(RtfParser, FormattingWordsChangeTheState)
{
    const QByteArray colors = R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";
    const std::pair<QByteArray, RtfState> cases[] = {
        {R"(\b\i\ul)", {.bold = true, .italic = true, .underline = true}},
        {R"(\b\i\ul\b0\i2\ulnone)", {}},
        {R"(\uldb0\outl\caps)", {.underline = true, .outline = true, .capitals = true}},
        {R"(\shad\scaps\expnd-2)", {.shadow = true, .smallcapitals = true, .expanded = -0.5}},
        {R"(\b\i\ul\outl\shad\caps\scaps\expnd6\fs21\qr\plain)", {.textsize = 14, .alignment = RtfState::kRight}},
        {R"(\b\qc\pard)", {.bold = true}},
        {R"(\cf1\cb2\f1)", {}},
        {colors + R"(\cf1\cb2)", {.foregroundcolor = Qt::red, .backgroundcolor = Qt::blue}},
        {colors + R"(\cf1\cf0)", {}},
    };
    for (const auto& [words, state] : cases)
        EXPECT_TRUE(Read(words + " x").At('x') == state) << words.toStdString();
}

TEST(RtfParser, FormattingEndsWithItsGroup)
{
    // Each inner group is a different way to skip or to read a table. One that swallowed a brace
    // too many or too few would show as wrong formatting at x or y.
    for (const QByteArray inner :
         {"", R"({\i i})", R"({\*\y z})", R"({\i\footer z})", R"({\info})", R"({\fonttbl})", R"({\colortbl;})",
          R"({\stylesheet{\s1 A;}})", R"({\field{\*\fldinst{\i\*\fldinst z}}{\fldrslt\i r}})"}) {
        const Recorder read = Read("{\\b " + inner + "x}y");
        EXPECT_TRUE(read.At('x') == RtfState{.bold = true}) << inner.toStdString();
        EXPECT_TRUE(read.At('y') == RtfState{}) << inner.toStdString();
    }
}

TEST(RtfParser, AppliesAStyleOnTopOfItsBases)
{
    const QByteArray styles = R"({\stylesheet{\ul Normal;}{\*\cs10\ul Link;}{\s1\b\fs30{\*\keycode\ul} One;}
        {\s2\sbasedon1\snext3\i\fs36 \'dc\u220?\endash Two;}{\s2\ul Again;}
        {\s3\sbasedon4\b\fs30 Three;}{\s4\sbasedon5\i\fs36 Four;}{\s5\sbasedon3\qc Five;}})";
    const Recorder read = Read(styles + R"({\s2 a}{\s3 b}{\s9 c})");
    EXPECT_EQ(read.text, "abc");
    EXPECT_TRUE(read.At('a') == (RtfState{.bold = true, .italic = true, .textsize = 24}));
    EXPECT_TRUE(read.At('b') ==
                (RtfState{.bold = true, .italic = true, .textsize = 20, .alignment = RtfState::kCentre}));
    EXPECT_TRUE(read.At('c') == RtfState{});
}

TEST(RtfParser, KeepsTheTextBeforeTheDamage)
{
    // A surplus closing brace ends the document, so "c" is not read after "{a}b}". A negative \bin
    // skips nothing, and one longer than the input takes all that is left, also inside a skipped
    // group.
    ExpectTexts({
        {"", ""},
        {R"(a{\fonttbl{\f0 Ari)", "a"},
        {R"(a{\colortbl;\red)", "a"},
        {R"(a{\stylesheet{\s1\b Hea)", "a"},
        {R"({a}b}c)", "ab"},
        {"a\\", "a"},
        {"a" + QByteArray(1'000'000, '{') + "b", "ab"},
        {R"(a\bin-5 b{\*\bin-5 c}d)", "abd"},
        {R"(a\bin99999999999999999999 b)", "a"},
        {R"(a{\*\bin99999999999999999999 b}c)", "a"},
        {R"({\stylesheet{\s1\stylesheet\b\header}}a\s1)" + QByteArray(R"({\s2})").repeated(100), "a"},
    });
}

TEST(RtfParser, GroupsNestedWithoutEndTakeNoMoreMemory)
{
    // Each group beyond the depth that the reader keeps, of which there are millions here, still needs its brace.
    constexpr qsizetype kDepth = 4 << 20;
    // One closing brace fewer than opened leaves c in the outermost group and d outside it. The
    // next brace is surplus and ends the text before e, so a count that is off by one changes the
    // result.
    const QByteArray rtf = "a" + QByteArray(kDepth, '{') + "\\b b" + QByteArray(kDepth - 1, '}') + "c}d}e";
    // The peak never falls, so the text must exist before it is first measured. The limit then
    // leaves about 25 bytes for each of the 4 million groups.
    const double before = PeakMegabytes();
    const Recorder read = Read(rtf);
    EXPECT_LT(PeakMegabytes() - before, 100) << "MB";
    EXPECT_EQ(read.text, "abcd");
    EXPECT_TRUE(read.At('d') == RtfState{});
}

TEST(RtfParser, StylesCannotMultiplyTheWorkWithoutEnd)
{
    QByteArray chain;
    for (int id = 1000; id < 50'000; ++id)
        chain += QString(R"({\s%1\sbasedon%2\b})").arg(id).arg(id + 1).toLatin1();
    // First a chain of 49,000 styles, each based on the next, then a single style of 50,000 words.
    // Replaying the second in full for all 200 uses would mean 10 million words, while ten calls
    // per input byte allow about a million.
    for (const QByteArray& styles : {chain, R"({\s1000)" + QByteArray("\\b").repeated(50'000) + '}'}) {
        const QByteArray rtf = R"({\stylesheet)" + styles + '}' + QByteArray(R"(\s1000)").repeated(200) + " x";
        const Recorder read = Read(rtf);
        EXPECT_TRUE(read.At('x').bold);
        EXPECT_LT(read.calls.size(), 10 * rtf.size());
    }
}

TEST(RtfParser, EndsProperlyWhateverTheBytes)
{
    const QList<QByteArray> pieces = QByteArray(R"({ { { } } \ \' \* \u \uc \bin \s \sbasedon \f \cf \red \fonttbl )"
                                                R"(\colortbl \stylesheet \header \ansicpg 932 - 1 2 ; x)")
                                         .split(' ');
    // A fixed seed gives the same 3000 inputs on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        // The a comes before anything random, so it must be in the text whatever follows. Three
        // open groups let some random closing braces pass before the document ends.
        QByteArray rtf = "{{{a";
        for (int i = 0; i < 40; ++i)
            rtf += random() % 10 ? pieces[random() % pieces.size()] : QByteArray(1, static_cast<char>(random()));
        const Recorder read = Read(rtf);
        ASSERT_TRUE(read.text.startsWith('a') && read.calls.endsWith('>')) << rtf.toStdString();
    }
}

TEST(RtfParser, StopsWhenTheTargetRefusesOrTheUserCancels)
{
    RtfParser parser;
    Recorder refusing;
    refusing.accepts = false;
    refusing.Read("\\b abc", parser);
    // A target that refuses at the start gets no closing call, unlike one whose reading is
    // cancelled. The same parser must work again afterwards.
    EXPECT_EQ(refusing.calls, "<");

    Recorder cancelled;
    parser.SetCancelTest([&] { return cancelled.text == "ab"; });
    cancelled.Read("\\b abc", parser);
    EXPECT_EQ(cancelled.calls, "<Sww>");
}

TEST(RtfParser, ReportsProgressInHundredths)
{
    for (const auto& [length, steps] : {std::pair(99, 0), {250, 100}, {1000, 100}}) {
        QProgressBar bar;
        // Too small for a hundred steps, so the parser has to set the range itself.
        bar.setMaximum(7);
        int changes = 0;
        // Each change must go up by exactly one. 1000 bytes make a step every ten bytes and 250
        // one every two or three, but 99 bytes never move the bar.
        QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) { EXPECT_EQ(value, ++changes); });
        RtfParser parser;
        parser.SetProgressBar(&bar);
        Recorder().Read(QByteArray(length, 'x'), parser);
        EXPECT_EQ(changes, steps) << length;
    }
}

} // namespace
