#include "platform/Window.h"

#include "platform/Clock.h"
#include "platform/Widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

QPointer<QWidget> s_mainWindow;

// A window has no frame until it is shown, so the main window's stands in for it.
QSize FrameSize(const QWidget& window)
{
    return s_mainWindow ? window.size() + s_mainWindow->frameSize() - s_mainWindow->size() : window.size();
}

// Of a window that is too large for the screen, the top left corner shows, with the title bar.
void MoveWithin(const QScreen& screen, QWidget& window, QPoint corner)
{
    const QRect room = screen.availableGeometry();
    const QSize spare = (room.size() - FrameSize(window)).expandedTo({0, 0});
    window.move(std::clamp(corner.x(), room.left(), room.left() + spare.width()),
                std::clamp(corner.y(), room.top(), room.top() + spare.height()));
}

} // namespace

QWidget* MainWindow()
{
    return s_mainWindow;
}

void SetMainWindow(QWidget* window)
{
    s_mainWindow = window;
}

void BringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

Window::Window(const QString& name, Qt::WindowFlags flags, QWidget* parent) : QWidget(parent, flags)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
}

bool Window::Open()
{
    const QPointer<Window> self(this);
    SetPushButtonHeights(*this);
    Event_Open();
    return self && !self->m_closed;
}

void Window::ShowModal()
{
    // Modality is read when a window appears, and this one may be showing already.
    if (!isModal())
        hide();
    setWindowModality(Qt::ApplicationModal);
    Show();
    WaitUntil([self = QPointer<Window>(this)] { return !self || self->m_closed; });
}

void Window::MoveFromMainWindow(QPoint offset)
{
    if (MainWindow())
        MoveWithin(*MainWindow()->screen(), *this, MainWindow()->pos() + offset);
}

void Window::CentreOnMainWindow()
{
    if (MainWindow())
        MoveWithin(*MainWindow()->screen(), *this, MainWindow()->geometry().center() - rect().center());
}

void Window::CentreOnScreen()
{
    const QScreen& primary = *QGuiApplication::primaryScreen();
    MoveWithin(primary, *this, primary.availableGeometry().center() - rect().center());
}

void Window::closeEvent(QCloseEvent* event)
{
    if (m_closed)
        return;
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    m_closed = true;
    Event_Close();
}
