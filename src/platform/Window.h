// Window: the base of the program's secondary windows, and the rule that there is one of each kind at a time.
#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>

// The window that owns all others; null while there is none.
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

void BringToFront(QWidget& window);

// A window is built by its constructor, opened by Open() and deleted once it has closed.
class Window : public QWidget {
    Q_OBJECT

public:
    // Runs the open step. False if that closed the window, which may then be gone already.
    bool Open();

    void Show() { BringToFront(*this); }
    // Returns when the window has closed; it may be gone by then.
    void ShowModal();
    bool IsClosed() const { return m_closed; }

    // Puts the window's corner at this offset from the main window's. All three keep the window on the screen.
    void MoveFromMainWindow(QPoint offset);
    void CentreOnMainWindow();
    void CentreOnScreen();

protected:
    // `name` is the window's object name.
    explicit Window(const QString& name, Qt::WindowFlags flags = Qt::Window, QWidget* parent = MainWindow());

    // Anything that loads, waits or may close the window belongs here, not in the constructor.
    virtual void Event_Open() {}
    // True keeps the window open.
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Close() {}

    void closeEvent(QCloseEvent* event) final;

private:
    bool m_closed = false;
};

template <class Kind>
class SingleInstance {
public:
    // The open window of this kind, or null.
    static Kind* Existing() { return s_instance && !s_instance->IsClosed() ? s_instance.data() : nullptr; }

    // The open window, or else a new one, built from `arguments` and opened. Null if it closed while opening.
    template <class... Arguments>
    static Kind* Instance(Arguments&&... arguments)
    {
        if (!Existing()) {
            s_instance = new Kind(std::forward<Arguments>(arguments)...);
            s_instance->Open();
        }
        return Existing();
    }

private:
    static inline QPointer<Kind> s_instance;
};
