#include "platform/Desktop.h"

#include "platform/Seam.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr xcb_keysym_t kEscapeKeysym = 0xFF1B;
constexpr int kKeysPerByte = 8;

// A few milliseconds of a long step, and it still answers a short press of a key.
constexpr int kCallsBetweenClockReads = 256;
constexpr Duration kTimeBetweenLooks = 5ms; // A quick tap of a key lasts some tens of them.

template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
XReply<Reply> Owned(Reply* reply)
{
    return {reply, &std::free};
}

// The key codes to which the keyboard's map gives Escape.
std::vector<xcb_keycode_t> EscapeKeyCodes(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int codes = setup->max_keycode - setup->min_keycode + 1;
    const auto map = Owned(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, codes), nullptr));
    std::vector<xcb_keycode_t> escape;
    if (!map || map->keysyms_per_keycode == 0)
        return escape;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int i = 0; i < xcb_get_keyboard_mapping_keysyms_length(map.get()); ++i) {
        const auto code = static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
        if (symbols[i] == kEscapeKeysym && (escape.empty() || escape.back() != code))
            escape.push_back(code);
    }
    return escape;
}

// Without a window manager the keyboard follows the pointer, and there is no telling whose window has it.
bool KeyboardIsOurs(xcb_connection_t* connection)
{
    const auto focus = Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!focus)
        return false;
    if (focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return true;
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [&](const QWindow* window) { return window->handle() && window->winId() == focus->focus; });
}

std::optional<QString> Chosen(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

class PlainBox : public QMessageBox {
public:
    // The box would guess whether an informative text is HTML, so the explanation joins the message.
    PlainBox(Icon icon, const QString& message, const QString& explanation, StandardButton button, QWidget* parent)
        : QMessageBox(icon, QApplication::applicationName(),
                      explanation.isEmpty() ? message : message + "\n\n" + explanation, button, parent)
    {
        setTextFormat(Qt::PlainText);
    }
};

} // namespace

void Desktop::MsgBox(const QString& message, const QString& explanation)
{
    PlainBox(QMessageBox::Information, message, explanation, QMessageBox::Ok, MainWindow()).exec();
}

void Desktop::Warn(const QString& message, const QString& explanation)
{
    PlainBox(QMessageBox::Warning, message, explanation, QMessageBox::Ok, nullptr).exec();
}

bool Desktop::Offer(const QString& message, const QString& explanation, const QString& action)
{
    PlainBox box(QMessageBox::Question, message, explanation, QMessageBox::Cancel, nullptr);
    const QPushButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
    box.exec();
    return box.clickedButton() == actionButton;
}

void Desktop::Beep()
{
    QApplication::beep();
}

bool Desktop::ShowURL(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool Desktop::EscapeKeyDown()
{
    // Only an X display tells the state of a key at once; elsewhere a step can't be cancelled.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const std::vector<xcb_keycode_t> kEscape = EscapeKeyCodes(connection);
    const auto keys = Owned(xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    const bool down = keys && std::any_of(kEscape.cbegin(), kEscape.cend(), [&](xcb_keycode_t code) {
                          return keys->keys[code / kKeysPerByte] & (1 << code % kKeysPerByte);
                      });
    return down && KeyboardIsOurs(connection);
}

std::optional<QString> Desktop::ChooseFileToOpen(const QString& title, const QString& folder, const QString& filter)
{
    return Chosen(QFileDialog::getOpenFileName(MainWindow(), title, folder, filter));
}

std::optional<QString> Desktop::ChooseFileToSave(const QString& title, const QString& suggestedPath,
                                                 const QString& filter)
{
    return Chosen(QFileDialog::getSaveFileName(MainWindow(), title, suggestedPath, filter));
}

std::optional<QString> Desktop::ChooseFolder(const QString& title, const QString& folder)
{
    QFileDialog dialog(MainWindow(), title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, "Select");
    return Chosen(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString());
}

Desktop& TheDesktop()
{
    return Seam<Desktop>::Current();
}

EscapeWatch::EscapeWatch() : m_callsUntilClock(kCallsBetweenClockReads), m_nextLook(Now() + kTimeBetweenLooks) {}

bool EscapeWatch::Pressed()
{
    if (m_pressed || --m_callsUntilClock > 0)
        return m_pressed;
    m_callsUntilClock = kCallsBetweenClockReads;
    if (const Duration now = Now(); now >= m_nextLook) {
        m_nextLook = now + kTimeBetweenLooks;
        m_pressed = TheDesktop().EscapeKeyDown();
    }
    return m_pressed;
}
