#include "platform/Window.h"

#include "platform/Clock.h"
#include "platform/Widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

QPointer<QWidget> s_mainWindow;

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
        move(MainWindow()->pos() + offset);
}

void Window::CentreOnMainWindow()
{
    if (MainWindow())
        move(MainWindow()->geometry().center() - rect().center());
}

void Window::CentreOnScreen()
{
    move(QGuiApplication::primaryScreen()->availableGeometry().center() - rect().center());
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
