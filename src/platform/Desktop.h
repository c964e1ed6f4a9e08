// What the program asks of the desktop: message boxes, file dialogs, the beep, the browser and the Escape key.
#pragma once

#include "platform/Clock.h"

#include <QString>
#include <QUrl>

#include <optional>

// Reach it through TheDesktop(); tests replace it through Seam<Desktop>.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal box with an OK button. Both texts are plain text.
    virtual void MsgBox(const QString& message, const QString& explanation);
    void MsgBox(const QString& message) { MsgBox(message, {}); }
    // The same with a caution icon, and not tied to the main window.
    virtual void Warn(const QString& message, const QString& explanation);
    // A question box with Cancel and a button captioned `action`. True if the user pressed that one.
    virtual bool Offer(const QString& message, const QString& explanation, const QString& action);

    virtual void Beep();
    // Hands the address to the browser or mail program. False if none could be started.
    virtual bool ShowURL(const QUrl& url);

    // Whether Escape is held down now, while one of the program's windows has the keyboard. It asks the display, not
    // the event queue: no event is handled or taken, and the key's own events still come in their turn.
    virtual bool EscapeKeyDown();

    // Each gives nothing when the user cancels. `filter` is a name filter such as "Text (*.txt)".
    virtual std::optional<QString> ChooseFileToOpen(const QString& title, const QString& folder, const QString& filter);
    virtual std::optional<QString> ChooseFileToSave(const QString& title, const QString& suggestedPath,
                                                    const QString& filter);
    virtual std::optional<QString> ChooseFolder(const QString& title, const QString& folder);
};

Desktop& TheDesktop();

// Whether the user has pressed Escape to stop a long step that handles no events. Cheap enough to ask before every
// byte: it reads the clock only at every so many calls, and asks the desktop only every so many milliseconds. Once it
// has said yes, it stays so.
class EscapeWatch {
public:
    // A step that is over before the first look never asks the desktop.
    EscapeWatch();

    bool Pressed();

private:
    int m_callsUntilClock;
    Duration m_nextLook;
    bool m_pressed = false;
};
