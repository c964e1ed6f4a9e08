/*
 * Plays the amplifier byte by byte. Bytes at the wrong speed vanish; in the boot loader, firmware
 * bytes go to the boot loader's model; the others collect until a semicolon completes a command,
 * which is recorded and answered. Settings change the values that later queries return.
 */
#include "support/Amplifier.h"

#include <QByteArrayList>

#include <utility>

Amplifier::Reply Amplifier::Take(char byte, int bitsPerSecond, Duration time)
{
    if (silent || bitsPerSecond != baudRate)
        return {};
    received += byte;
    // Firmware can only begin between commands, so a D inside a command that has started stays
    // part of it. During a download nothing is collected here, and even a semicolon goes to the
    // boot loader.
    if (inBootLoader && m_unfinished.isEmpty() && bootLoader.Wants(byte))
        return {TakeFirmware(byte), bootLoader.lateness ? bootLoader.lateness() : 0ms};
    m_unfinished += byte;
    if (byte != ';')
        return {};

    const QByteArray command = std::exchange(m_unfinished, {});
    commands.push_back({time, command});
    Reply reply{Answer(command)};
    // The command has already taken effect, so removing the reply here doesn't undo a setting.
    if (tamper)
        tamper(command, reply);
    return reply;
}

QByteArray Amplifier::Heard() const
{
    QByteArray heard;
    for (const Command& command : commands)
        if (command.text != ";")
            heard += command.text;
    return heard;
}

void Amplifier::Forget()
{
    received.clear();
    commands.clear();
}

QByteArray Amplifier::TakeFirmware(char byte)
{
    const QByteArray answer = bootLoader.Take(byte);
    if (bootLoader.HasFirmware()) {
        inBootLoader = false;
        // An image without a revision reply leaves the old revision in place.
        values["RV"] = bootLoader.Revision().value_or(values["RV"]);
    }
    return answer;
}

QByteArray Amplifier::Answer(const QByteArray& command)
{
    if (command == ";")
        return ";";
    if (command.toUpper() == "^I;")
        return inBootLoader ? identification.toLower() : identification;
    if (inBootLoader || !command.startsWith('^'))
        return {};
    return AnswerInMainFirmware(command.sliced(1).chopped(1).toUpper());
}

// `body` is the command without its "^" and ";". Queries are answered; settings are not.
QByteArray Amplifier::AnswerInMainFirmware(const QByteArray& body)
{
    static const QByteArrayList kSettable{"MD", "AN", "SI", "AT", "BY", "CR", "LR", "OP"};
    static const std::map<QByteArray, int> kSpeeds{{"BRP0", 4800}, {"BRP1", 9600}, {"BRP2", 19200}, {"BRP3", 38400}};

    // An exact name is a query, so it comes first: "MD" is answered, while "MDS" falls through and
    // sets MD to "S".
    if (values.contains(body))
        return '^' + body + values[body] + ';';
    if (const auto answer = memory.Answer(body))
        return *answer;

    if (kSettable.contains(body.left(2))) {
        values[body.left(2)] = body.mid(2);
    } else if (kSpeeds.contains(body)) {
        // Holds from the next byte on; whoever keeps sending at the old speed is no longer heard.
        baudRate = kSpeeds.at(body);
    } else if (body == "LD") {
        inBootLoader = true;
    } else if (body == "FLC") {
        values["FL"] = "0";
    } else if (body == "FT") {
        values["TS"] = "TUNED";
        values["CR"] = "0F";
        values["LR"] = "0C";
    }
    return {};
}
