// BootLoader: a model of the amplifier's boot loader. It checks every block, and keeps the program memory.
#pragma once

#include "platform/Clock.h"

#include <QByteArrayList>

#include <functional>
#include <optional>

class BootLoader {
public:
    static constexpr int kFlashStart = 0x800;
    static constexpr int kFlashSize = 0x1F580;

    // A byte as the line delivers it; nothing if it is lost.
    using Noise = std::function<std::optional<char>(char byte)>;

    // Whether this byte, coming between two commands, is part of a firmware load.
    bool Wants(char byte) const { return m_downloading || byte == '.' || byte == 'D'; }
    // Gives the answer, if any: "A" for a block, "B" for the last one, and "N" for one that it rejects.
    QByteArray Take(char byte);

    // Whether that byte has ended a download, with an image that can run: one whose words add up to zero.
    bool HasFirmware() const { return m_hasFirmware; }
    // The image's answer to the revision query, if it holds one.
    std::optional<QByteArray> Revision() const;

    // The power goes, and a download with it.
    void SwitchOff();

    // What goes wrong.
    Noise toBootLoader;
    Noise fromBootLoader;
    std::function<Duration()> lateness; // of each answer

    // What it got.
    QByteArray flash = QByteArray(kFlashSize, '\xFF');
    QByteArrayList blocks; // Also the rejected ones.

private:
    std::optional<char> Answer(char byte);
    char Program(const QByteArray& block);

    bool m_downloading = false;
    bool m_hasFirmware = false;
    QByteArray m_unfinished;
};

// The sum of an image's words, high byte first.
quint16 WordSum(const QByteArray& image);
