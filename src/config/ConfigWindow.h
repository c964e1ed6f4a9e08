// ConfigWindow: the base of the Configuration tab's windows. They aren't modal, so they share the line with the rest.
#pragma once

#include "link/Transport.h"
#include "platform/AnchorLayout.h"
#include "platform/Window.h"

#include <QScopedValueRollback>

class QPushButton;

class ConfigWindow : public Window {
    Q_OBJECT

protected:
    // The size is fixed, and the title bar has a close box besides `moreBoxes`.
    ConfigWindow(const QString& name, const QString& title, QSize size, Transport& transport,
                 Qt::WindowFlags moreBoxes = {});

    // The buttons that Return and Escape press, wherever the focus is. There need be no default button.
    void SetKeyButtons(QPushButton* defaultButton, QPushButton* cancelButton);

    // The line was leased or released. A button that writes is disabled meanwhile: its command must neither break into
    // a restore or a load nor follow one as a surprise.
    virtual void Event_LineChange(bool /*free*/) {}

    // Flushes the port and writes a command that has no reply, without wake-up. False if the line is leased.
    bool WriteIfFree(const QByteArray& command);

    // Runs `exchange` under the lease. It handles events, so the window refuses to close until it has ended.
    template <class Exchange>
    auto RunExchange(Exchange exchange)
    {
        const LineLease lease(m_transport);
        const QScopedValueRollback exchanging(m_exchanging, true);
        return exchange();
    }
    bool IsExchanging() const { return m_exchanging; }

    void Event_Open() override;
    bool Event_CancelClose() override { return m_exchanging; }

    Transport& m_transport;
    AnchorLayout* const m_layout;

private:
    void ReportLine() { Event_LineChange(!m_transport.IsLeased()); }

    bool m_exchanging = false;
};
