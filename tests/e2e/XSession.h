// XSession: a desktop of its own (Xvfb, a window manager, a session bus), worked with real mouse clicks and keys.
#pragma once

#include "e2e/ScreenReader.h"
#include "support/Daemon.h"

#include <QTemporaryDir>

#include <functional>

// Whatever waits here throws, with all that the screen shows, if it doesn't happen within a generous bound.
class XSession {
public:
    XSession();

    // For a program that is to run on this desktop.
    const QProcessEnvironment& Environment() const { return m_environment; }

    // Waits for an enabled control of this name. Of several, it takes the one in the newest window.
    void Click(const QString& name) const;
    void Type(const QString& text) const;
    // A key as X names it, such as "Return" or "ctrl+q".
    void Key(const QString& key) const;

    // Whether the text is part of a title, a caption or a field.
    bool Shows(const QString& text) const;
    void WaitFor(const QString& text) const;
    void WaitUntil(const QString& what, const std::function<bool()>& done) const;

private:
    void RunXdotool(const QStringList& arguments) const;
    QString ScreenText() const;

    QTemporaryDir m_runtimeFolder;
    QProcessEnvironment m_environment;
    std::optional<Daemon> m_display;
    std::optional<Daemon> m_windowManager;
    std::optional<Daemon> m_sessionBus;
    std::optional<ScreenReader> m_reader;
};
