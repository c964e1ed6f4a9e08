/*
 * Builds a desktop from helper processes, sends it input through xdotool and reads it back through
 * ScreenReader. The constructor's order matters: the display number and the bus address that one
 * helper prints go into the environment of what starts later. Click() waits for its target, but
 * Type() and Key() go at once to whatever has the focus, so a caller has to establish that first.
 */
#include "e2e/XSession.h"

#include "platform/Clock.h"

#include <stdexcept>
#include <utility>

namespace {

// A bound, not a delay: a wait ends at the first look that succeeds.
constexpr Duration kPatience = 90s;
constexpr Duration kLookInterval = 100ms;
// A check box reacts only on its box and caption, however wide it is laid out.
constexpr int kClickInset = 10;

} // namespace

XSession::XSession()
{
    // Nothing else is inherited: the developer's own desktop would bring its theme and its file dialogs.
    for (const char* name : {"HOME", "PATH"})
        m_environment.insert(name, qEnvironmentVariable(name));
    m_environment.insert("LANG", "C.UTF-8");
    m_environment.insert("XDG_RUNTIME_DIR", m_runtimeFolder.path());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    // Makes Qt programs publish their controls although no assistive program has asked for them.
    m_environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

    // With -displayfd, Xvfb picks a free display itself and prints its number, here to standard
    // output; 99 becomes DISPLAY ":99".
    m_display.emplace("Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"});
    m_environment.insert("DISPLAY", ':' + m_display->FirstLine());
    m_windowManager.emplace("openbox", QStringList{"--startup", "echo ready"}, m_environment);
    m_sessionBus.emplace("dbus-daemon", QStringList{"--session", "--print-address"}, m_environment);
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", m_sessionBus->FirstLine());
    m_reader.emplace(m_sessionBus->FirstLine());
}

void XSession::Click(const QString& name) const
{
    // A new window is in its place once two looks agree.
    QRect place;
    WaitUntil("a control named " + name, [&] {
        // Emptying the place before each look forgets a control that has gone. The first look
        // can't succeed, as it has nothing to agree with.
        const QRect before = std::exchange(place, {});
        // The loop runs on after a match, so the last control of that name wins.
        for (const ScreenReader::Control& control : m_reader->Controls())
            if (control.name == name && control.enabled)
                place = control.place;
        return place.isValid() && place == before;
    });
    RunXdotool(
        {"mousemove", QString::number(place.left() + kClickInset), QString::number(place.center().y()), "click", "1"});
}

void XSession::Type(const QString& text) const
{
    // The "--" ends the options, so text that begins with a dash is typed too.
    RunXdotool({"type", "--", text});
}

void XSession::Key(const QString& key) const
{
    RunXdotool({"key", key});
}

bool XSession::Shows(const QString& text) const
{
    return ScreenText().contains(text);
}

void XSession::WaitFor(const QString& text) const
{
    WaitUntil("the text " + text, [&] { return Shows(text); });
}

void XSession::WaitUntil(const QString& what, const std::function<bool()>& done) const
{
    // The condition is tested before the deadline, so what is already true never fails or waits.
    for (const Duration deadline = Now() + kPatience; !done(); DoEvents(kLookInterval))
        if (Now() > deadline)
            throw std::runtime_error(
                ("waited in vain for " + what + ". The screen shows:\n" + ScreenText()).toStdString());
}

void XSession::RunXdotool(const QStringList& arguments) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(m_environment);
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForFinished() || xdotool.exitCode() != 0)
        throw std::runtime_error("xdotool failed: " + arguments.join(' ').toStdString());
}

QString XSession::ScreenText() const
{
    QStringList lines;
    for (const ScreenReader::Control& control : m_reader->Controls())
        lines << control.name << control.text;
    // Empty names and texts would put blank lines between captions and break searches that span
    // several lines.
    lines.removeAll("");
    return lines.join('\n');
}
