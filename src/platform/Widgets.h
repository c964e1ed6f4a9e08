// Small helpers for building and filling controls.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <utility>

class QKeyEvent;

inline constexpr int kPushButtonHeight = 30;

// A new control with its object name. It belongs to the layout or parent that it is then given to.
template <class Control, class... Arguments>
Control* Named(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

// A label that never takes its text for HTML.
QLabel* PlainLabel(const QString& name, const QString& text = {});

// The caption under which a button or menu item shows `text` as it is: a single "&" would mark a shortcut.
QString LiteralCaption(QString text);

// A one-line field without Qt's limit on the length of its text.
QLineEdit* UnlimitedField(const QString& name);

// A push button whose press calls `action` on `receiver`.
template <class Receiver, class Action>
QPushButton* PushButton(const QString& name, const QString& caption, Receiver* receiver, Action action)
{
    auto* button = Named<QPushButton>(name, caption);
    QObject::connect(button, &QPushButton::clicked, receiver, action);
    return button;
}

void SetPushButtonHeights(QWidget& window);

// Gives the application's font the pixel size that the windows' positions were designed for.
void UseDesignFontSize();

// Black on white, whatever the desktop's colours are, and a selection that shows only while the area has the focus.
void UsePaperColours(QWidget& textArea);
// The selection stays in sight while a pop-up menu, which acts on it, has the focus.
void KeepSelectionUnderMenu(QWidget& textArea);

// Appends plain text, leaving the user's selection alone, and scrolls to it.
void AppendToLog(QPlainTextEdit& log, const QString& text);

// `handler` sees each event of this type before `target` does, and consumes it by returning true.
void OnEvent(QObject& target, QEvent::Type type, std::function<bool(QEvent&)> handler);
void OnKeyDown(QWidget& control, std::function<bool(const QKeyEvent&)> handler);

// The user has moved on from the field. Switching windows or opening a pop-up in the middle of an edit isn't that.
void OnLostFocus(QLineEdit& field, std::function<void()> handler);

// Return, or the keypad's Enter.
bool IsReturnKey(const QKeyEvent& key);
