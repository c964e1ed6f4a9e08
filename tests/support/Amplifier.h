// Amplifier: a model of the ZEPH100's side of the serial line. It knows nothing of ports or of the clock.
#pragma once

#include "platform/Clock.h"
#include "support/AmplifierMemory.h"
#include "support/BootLoader.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <vector>

class Amplifier {
public:
    struct Reply {
        QByteArray bytes; // Empty is no reply.
        Duration delay{}; // before the first byte
        Duration gap{};   // between bytes, to split the reply
    };

    struct Command {
        Duration time;
        QByteArray text;
    };

    // Takes one byte that arrives at `time`. One that was sent at another speed than the amplifier's is lost.
    Reply Take(char byte, int bitsPerSecond, Duration time);

    // The commands without the wake-up probes, run together.
    QByteArray Heard() const;
    void Forget();

    // What it is.
    int baudRate = 38400;
    bool inBootLoader = false;
    BootLoader bootLoader;
    QByteArray identification = "ZEPH100";
    // What it answers to each query, by the command's name in upper case.
    std::map<QByteArray, QByteArray> values{
        {"RV", "01.19"}, {"SN", "00123"}, {"TU", "1"},     {"AN", "1"},    {"AT", "0"},    {"BN", "05"},
        {"BY", "N"},     {"CR", "12"},    {"LR", "09"},    {"PD", "0812"}, {"PC", "0131"}, {"FL", "0"},
        {"F", "14070"},  {"TS", "READY"}, {"PF", "1000"},  {"PI", "0045"}, {"MD", "A"},    {"OP", "1"},
        {"PV", "0012"},  {"SI", "T"},     {"SV", "13800"}, {"TM", "0365"}, {"SW", "012"},  {"XP", "0"},
    };
    AmplifierMemory memory;

    // What goes wrong.
    bool silent = false; // It hears nothing and says nothing.
    std::function<void(const QByteArray& command, Reply& reply)> tamper;

    // What it got.
    QByteArray received;
    std::vector<Command> commands;

private:
    QByteArray TakeFirmware(char byte);
    QByteArray Answer(const QByteArray& command);
    QByteArray AnswerInMainFirmware(const QByteArray& body);

    QByteArray m_unfinished;
};
