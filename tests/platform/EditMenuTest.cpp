/*
 * Checks the edit menus and keys that are attached to text fields. Fields prepares an area and a
 * line with the same text, selection and clipboard; a test then acts by key, by menu item or by a
 * direct call, and compares StateOf with the expected text. Menus are opened by a synthetic event
 * and found as children of their field.
 */
#include "platform/EditMenu.h"

#include "support/Fixtures.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// A read-only area and an editable line, both holding "one two".
struct Fields {
    explicit Fields(bool selectOne, const QString& clipboard)
    {
        // The area is read-only, yet the tests expect the same edits in it as in the line: the
        // attached menu and keys change it all the same.
        area.setReadOnly(true);
        AttachEditMenu(area);
        AttachEditMenu(line);
        if (selectOne) {
            area.find("one");
            line.setSelection(0, 3);
        } else {
            // A line edit made with a text has its cursor at the end, a plain text area at the
            // start; this makes them alike.
            line.setCursorPosition(0);
        }
        QApplication::clipboard()->setText(clipboard);
    }

    // The field's text, its selection and the clipboard.
    QString StateOf(const QWidget& field) const
    {
        // After "one" is cut this gives " two||one": the text, an empty selection, the clipboard.
        const QString state = &field == &area ? area.toPlainText() + '|' + area.textCursor().selectedText()
                                              : line.text() + '|' + line.selectedText();
        return state + '|' + QApplication::clipboard()->text();
    }

    QPlainTextEdit area{"one two"};
    QLineEdit line{"one two"};
};

QMenu& OpenMenu(QWidget& field)
{
    // sendEvent returns after the field has handled the event, so the menu already exists when it
    // is looked up.
    QContextMenuEvent click(QContextMenuEvent::Keyboard, {5, 5}, {5, 5});
    QApplication::sendEvent(&field, &click);
    return Find<QMenu>(field, {});
}

// The captions; those of disabled items in brackets.
QString MenuOf(QWidget& field)
{
    // Deleting the menu here also takes it off its parent's list, so the next call for the same
    // field finds a new one.
    const std::unique_ptr<QMenu> menu(&OpenMenu(field));
    QStringList items;
    for (const QAction* item : menu->actions())
        items << (item->isSeparator() ? "-" : item->isEnabled() ? item->text() : '[' + item->text() + ']');
    return items.join(' ');
}

TEST(EditMenu, KeysAndMenuItemsEditBothKindsOfField)
{
    // The item is an index into the menu's actions, in which the separator counts: Select All is
    // 5. Key_unknown marks an item without a key, -1 a key without an item. Cutting without a
    // selection keeps the clipboard, pasting an empty clipboard keeps the selected text, "<b>"
    // goes in as plain text, and Control+K does nothing.
    const struct {
        Qt::Key key;
        int item;
        bool selectOne;
        QString clipboard, expected;
    } cases[] = {
        {Qt::Key_X, 0, true, "old", " two||one"},        {Qt::Key_X, 0, false, "old", "one two||old"},
        {Qt::Key_C, 1, true, "old", "one two|one|one"},  {Qt::Key_V, 2, true, "<b>", "<b> two||<b>"},
        {Qt::Key_V, 2, false, "new", "newone two||new"}, {Qt::Key_V, 2, true, "", "one two|one|"},
        {Qt::Key_unknown, 3, true, "old", " two||old"},  {Qt::Key_A, 5, false, "old", "one two|one two|old"},
        {Qt::Key_K, -1, false, "old", "one two||old"},
    };
    for (const auto& [key, item, selectOne, clipboard, expected] : cases)
        for (const bool inArea : {true, false})
            for (const bool byMenu : {true, false}) {
                if (byMenu ? item < 0 : key == Qt::Key_unknown)
                    continue;
                // New fields for each round, because an edit changes both the text and the
                // clipboard.
                Fields fields(selectOne, clipboard);
                QWidget& field = inArea ? static_cast<QWidget&>(fields.area) : fields.line;
                if (byMenu)
                    OpenMenu(field).actions().at(item)->trigger();
                else
                    QTest::keyClick(&field, key, Qt::ControlModifier);
                EXPECT_EQ(fields.StateOf(field), expected) << "in area " << inArea << ", by menu " << byMenu;
            }
}

TEST(EditMenu, OffersOnlyWhatIsPossible)
{
    Fields fields(true, "text");
    EXPECT_EQ(MenuOf(fields.area), "Cut Copy Paste Delete - Select All");

    fields.area.clear();
    fields.line.clear();
    QApplication::clipboard()->clear();
    // In the empty read-only area even Select All is disabled; the empty line below keeps it.
    EXPECT_EQ(MenuOf(fields.area), "[Cut] [Copy] [Paste] [Delete] - [Select All]");
    EXPECT_EQ(MenuOf(fields.line), "[Cut] [Copy] [Paste] [Delete] - Select All");

    QPlainTextEdit log("text");
    // This menu has its own order and no Paste, and its items depend on the selection alone.
    AttachSelectionMenu(log);
    EXPECT_EQ(MenuOf(log), "[Copy] [Cut] [Delete]");
    log.selectAll();
    EXPECT_EQ(MenuOf(log), "Copy Cut Delete");
}

TEST(EditMenu, PlainKeysReachTheField)
{
    Fields fields(true, "old");
    // Without Control these are letters: the first replaces the selected "one" and the others
    // follow it.
    QTest::keyClicks(&fields.line, "acxv");
    EXPECT_EQ(fields.line.text(), "acxv two");
}

TEST(EditMenu, TheWindowsKeysCutButNeverPaste)
{
    Fields fields(true, "old");
    // Neither Control+V nor a plain X may have an effect. The events go straight to the function,
    // so nothing is typed into the area either.
    ApplyWindowEditKey(fields.area, QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier));
    ApplyWindowEditKey(fields.area, QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier));
    EXPECT_EQ(fields.StateOf(fields.area), "one two|one|old");
    ApplyWindowEditKey(fields.area, QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier));
    EXPECT_EQ(fields.StateOf(fields.area), " two||one");
}

} // namespace
