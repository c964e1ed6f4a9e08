/*
 * Base for configuration windows of fixed size that share the transport. It calls ReportLine when
 * the window opens and whenever the line is leased or released, and offers derived windows key
 * handling and a write that gives way to a lease.
 */
#include "config/ConfigWindow.h"

#include "platform/Widgets.h"

#include <QKeyEvent>

ConfigWindow::ConfigWindow(const QString& name, const QString& title, QSize size, Transport& transport,
                           Qt::WindowFlags moreBoxes)
    : Window(name, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | moreBoxes),
      m_transport(transport), m_layout(new AnchorLayout(this, size))
{
    setWindowTitle(title);
    setFixedSize(size);
    // Queued, so that the moment's lease for a single write doesn't cost the pressed button its focus.
    connect(&transport, &Transport::Leased, this, &ConfigWindow::ReportLine, Qt::QueuedConnection);
    connect(&transport, &Transport::Released, this, &ConfigWindow::ReportLine);
}

void ConfigWindow::SetKeyButtons(QPushButton* defaultButton, QPushButton* cancelButton)
{
    if (defaultButton)
        defaultButton->setDefault(true);
    // Either button may be null; its key then counts as not handled.
    OnKeyDown(*this, [=](const QKeyEvent& key) {
        QPushButton* button = IsReturnKey(key) ? defaultButton : key.key() == Qt::Key_Escape ? cancelButton : nullptr;
        if (button)
            button->click();
        return button != nullptr;
    });
}

// False means that nothing was sent. True means only that the command was handed to the port, as
// no reply is awaited.
bool ConfigWindow::WriteIfFree(const QByteArray& command)
{
    if (m_transport.IsLeased())
        return false;
    const LineLease lease(m_transport);
    m_transport.Serial1.Flush();
    m_transport.Serial1.Write(command);
    return true;
}

void ConfigWindow::Event_Open()
{
    CentreOnMainWindow();
    // A lease taken before this window was connected gave it no signal, so the state is reported
    // once here.
    ReportLine();
}
