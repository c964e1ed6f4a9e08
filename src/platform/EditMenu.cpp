#include "platform/EditMenu.h"

#include "platform/Widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <span>

namespace {

enum class Edit { None, Cut, Copy, Paste, Delete, SelectAll };

struct MenuItem {
    const char* caption;
    Edit edit; // None is a separator.
};

constexpr MenuItem kEditMenu[] = {{"Cut", Edit::Cut},       {"Copy", Edit::Copy}, {"Paste", Edit::Paste},
                                  {"Delete", Edit::Delete}, {"", Edit::None},     {"Select All", Edit::SelectAll}};
constexpr MenuItem kSelectionMenu[] = {{"Copy", Edit::Copy}, {"Cut", Edit::Cut}, {"Delete", Edit::Delete}};

bool HasSelection(const QPlainTextEdit& field)
{
    return field.textCursor().hasSelection();
}

bool HasSelection(const QLineEdit& field)
{
    return field.hasSelectedText();
}

bool CanSelectAll(const QPlainTextEdit& field)
{
    return !field.document()->isEmpty();
}

bool CanSelectAll(const QLineEdit&)
{
    return true;
}

// Qt's own cut and paste do nothing in a read-only field. The new text takes on no format from its neighbours.
void ReplaceSelection(QPlainTextEdit& field, const QString& text)
{
    field.textCursor().insertText(text, QTextCharFormat());
}

void ReplaceSelection(QLineEdit& field, const QString& text)
{
    field.insert(text);
}

template <class Field>
bool IsPossible(const Field& field, Edit edit)
{
    if (edit == Edit::Paste)
        return !QGuiApplication::clipboard()->text().isEmpty();
    if (edit == Edit::SelectAll)
        return CanSelectAll(field);
    return edit != Edit::None && HasSelection(field);
}

template <class Field>
void Perform(Field& field, Edit edit)
{
    if (!IsPossible(field, edit))
        return;
    if (edit == Edit::Cut || edit == Edit::Copy)
        field.copy();
    if (edit == Edit::Cut || edit == Edit::Delete)
        ReplaceSelection(field, {});
    if (edit == Edit::Paste)
        ReplaceSelection(field, QGuiApplication::clipboard()->text());
    if (edit == Edit::SelectAll)
        field.selectAll();
}

bool HasControl(const QKeyEvent& key)
{
    return key.modifiers().testFlag(Qt::ControlModifier);
}

Edit EditOfKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_A:
        return Edit::SelectAll;
    case Qt::Key_C:
        return Edit::Copy;
    case Qt::Key_X:
        return Edit::Cut;
    case Qt::Key_V:
        return Edit::Paste;
    default:
        return Edit::None;
    }
}

template <class Field>
void PopUp(Field& field, std::span<const MenuItem> items, QPoint place)
{
    field.setFocus(Qt::MouseFocusReason);
    auto* menu = new QMenu(&field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : items) {
        QAction* action = menu->addAction(item.caption, &field, [&field, item] { Perform(field, item.edit); });
        action->setSeparator(item.edit == Edit::None);
        action->setEnabled(IsPossible(field, item.edit));
    }
    menu->popup(place);
}

template <class Field>
void AttachMenu(Field& field, std::span<const MenuItem> items)
{
    field.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&field, &QWidget::customContextMenuRequested, &field,
                     [&field, items](QPoint place) { PopUp(field, items, field.mapToGlobal(place)); });
}

template <class Field>
void AttachMenuAndKeys(Field& field)
{
    AttachMenu(field, kEditMenu);
    OnKeyDown(field, [&field](const QKeyEvent& key) {
        if (HasControl(key))
            Perform(field, EditOfKey(key));
        return HasControl(key);
    });
}

} // namespace

void AttachEditMenu(QPlainTextEdit& field)
{
    AttachMenuAndKeys(field);
}

void AttachEditMenu(QLineEdit& field)
{
    AttachMenuAndKeys(field);
}

void AttachSelectionMenu(QPlainTextEdit& field)
{
    AttachMenu(field, kSelectionMenu);
}

void ApplyWindowEditKey(QPlainTextEdit& field, const QKeyEvent& key)
{
    if (HasControl(key) && EditOfKey(key) != Edit::Paste)
        Perform(field, EditOfKey(key));
}
