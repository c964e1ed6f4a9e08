// HelpTest: an engine over a small help folder, and the means to work its window as a user would.
#pragma once

#include "help/HtmlView.h"
#include "help/LumidexGlobals.h"
#include "help/LumidexViewer.h"
#include "help/TopicList.h"
#include "state/Globals.h"
#include "support/Fixtures.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

// Tests append the rest of a message to this and compare the whole, so it must match the program's
// text letter for letter.
inline const QString kProblem = "The Help System encounted a problem.\n";

// The helpers look up the engine and the window afresh on each call. A test can therefore go on
// using them after a new request has replaced the window, where a kept reference would dangle.
class HelpTest : public ProgramTest {
protected:
    HelpTest()
    {
        // Set before the engine is made, and with its final slash, because file names are appended
        // to the folder as they stand.
        Globals.appHelpFolder = InHome("Help/");
        LumidexGlobals.Lumidex = std::make_unique<LumidexEngine>();
        // Holds the awkward cases: element names in two spellings, a page and a chapter both
        // called "Same", a chapter with no pages, and a percent-encoded source that decodes to
        // kPageC.
        Put("lxtoc.xml", R"(<book>
            <page name="A" source="a.htm"/> <!-- a comment -->
            <page name="Same" source="b.htm" key="ATU, bravo"/>
            <Chapter name="Same">
                <chapter name="In/Out"><page name="C" source="sub/it's%20c%26d.htm"/></chapter>
                <page name="D" source="d.htm" desc="How to retune"/>
            </Chapter>
            <chapter name="Tune nothing"/>
            </book>)");
        Put("lxindex.xml", R"(<helpindex><topic name="Zulu" source="d.htm"/><other><topic name="Nested"/></other>
            <topic name="Alpha" source="a.htm"/></helpindex>)");
        // The word "tune" is in A's title only, in C's body, and for D only in the "retune" of its
        // contents entry.
        Put("a.htm", "<head><title>tune</title></head><body>Page A</body>");
        Put("b.htm", "<body>Page B</body>");
        Put(kPageC, R"(<body>Page C: Tune <img src="dot.png"></body>)");
        Put("d.htm", "<body>Page D</body>");
        Put("ZEPHUtility.html", "<body>Home</body>");
    }
    // Drops the engine and the remembered window place before the base fixture goes, so that the
    // next test starts from the defaults.
    ~HelpTest() override { LumidexGlobals = {}; }

    static constexpr auto kPageC = "sub/it's c&d.htm";

    static LumidexEngine& Engine() { return *LumidexGlobals.Lumidex; }
    // Writes to the folder the engine uses at that moment, which VVInitialize changes.
    static void Put(const QString& name, const QByteArray& content) { PutFile(Engine().HelpFolder + name, content); }
    static void Open(const QString& name) { Engine().Run(Engine().HelpFolder + name); }

    static LumidexViewer& Viewer()
    {
        // Throwing ends the test with a message instead of a null dereference. Tests that expect
        // no window ask Existing() themselves.
        if (!LumidexViewer::Existing())
            throw std::runtime_error("no help window");
        return *LumidexViewer::Existing();
    }
    static HtmlView& View() { return Find<HtmlView>(Viewer(), "HelpView"); }
    static QString Shown() { return View().toPlainText(); }
    static QString Status() { return Find<QLabel>(Viewer(), "StatusLabel").text(); }
    static QTreeWidget& List(const QString& name = "HelpList") { return Find<QTreeWidget>(Viewer(), name); }

    // The rows, each with a "-" for every chapter above it and a "*" if it is selected.
    static QString Rows(const QString& list = "HelpList")
    {
        QStringList rows;
        // The iterator also visits items under closed parents, so a row missing from the result is
        // not in the tree at all. C, inside In/Out inside Same, comes out as "--C".
        for (QTreeWidgetItemIterator row(&List(list)); *row; ++row) {
            rows << (*row)->text(0) + ((*row)->isSelected() ? "*" : "");
            for (const QTreeWidgetItem* above = (*row)->parent(); above; above = above->parent())
                rows.last().prepend('-');
        }
        return rows.join(' ');
    }

    // Positions count from 0 in the order of Rows, and the row must exist. The point is in
    // viewport coordinates, which is why ClickRow clicks the viewport.
    static QPoint MiddleOfRow(const QString& list, int position)
    {
        QTreeWidgetItemIterator row(&List(list));
        row += position;
        return List(list).visualItemRect(*row).center();
    }
    static void ClickRow(int position, const QString& list = "HelpList")
    {
        QTest::mouseClick(List(list).viewport(), Qt::LeftButton, {}, MiddleOfRow(list, position));
    }
    static void Click(const QString& button, int times = 1)
    {
        while (times--)
            QTest::mouseClick(&Find(Viewer(), button), Qt::LeftButton);
    }

    static void Search(const QString& term, Qt::Key key = Qt::Key_Return)
    {
        Click("BtnSearch");
        auto& field = Find<QLineEdit>(Viewer(), "SearchField");
        field.setText(term);
        QTest::keyClick(&field, key);
    }

    // The History menu's items, the checked one with a "*". Empty if no menu pops up.
    static QString HistoryMenu()
    {
        Click("BtnHistory");
        auto& menu = Find<QMenu>(Viewer(), "LXHistoryMenu");
        QStringList items;
        // Visibility decides, because the menu object can be found without having popped up.
        for (const QAction* item : menu.isVisible() ? menu.actions() : QList<QAction*>())
            items << item->text() + (item->isChecked() ? "*" : "");
        menu.close();
        return items.join(' ');
    }
};
