// ConfigTest: the Configuration tab with an identified amplifier, and a file for it to save to or restore from.
#pragma once

#include "config/ConfigurationPage.h"
#include "support/LinkFixture.h"

class ConfigTest : public LinkTest {
protected:
    ConfigTest()
    {
        Connect();
        page.UIElementsEnable(true);
        desktop.choice = path;
    }

    // Presses one of the tab's buttons and gives the window that is then open, or null.
    template <class Kind>
    Kind* Open(const QString& button)
    {
        Press(page, button);
        return Kind::Existing();
    }

    // Spoils the replies to the commands that begin with `start`: `count` of them, one in each `every`.
    void Spoil(const QByteArray& start, int count, int every, const std::function<void(QByteArray&)>& spoil)
    {
        amplifier.tamper = [=, seen = 0](const QByteArray& command, Amplifier::Reply& reply) mutable {
            if (command.startsWith(start) && ++seen % every == 0 && count-- > 0)
                spoil(reply.bytes);
        };
    }

    static void Drop(QByteArray& reply) { reply.clear(); }

    // Holds back the reply to the `nth` command that begins with `start`, wake-up probes included, by more than the
    // program waits for it.
    void Late(const QByteArray& start, int nth)
    {
        amplifier.tamper = [=, seen = 0](const QByteArray& command, Amplifier::Reply& reply) mutable {
            if (command.startsWith(start) && ++seen == nth)
                reply.delay = 3s;
        };
    }

    // Runs `action` as an event, while the program waits after the first command that begins with `start`.
    void During(const QByteArray& start, std::function<void()> action)
    {
        amplifier.tamper = [=, this](const QByteArray& command, Amplifier::Reply&) mutable {
            if (action && command.startsWith(start))
                clock.After(0ms, std::exchange(action, nullptr));
        };
    }

    const QString path = InHome("backup.ZEPHConfig");
    ConfigurationPage page{transport};
};
