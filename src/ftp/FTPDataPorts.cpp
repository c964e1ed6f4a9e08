// Agreeing on a data connection with the server, by PASV or by PORT.
#include "ftp/FTPCommandSocket.h"
#include "ftp/FTPDataSocket.h"
#include "ftp/FTPSessionClass.h"
#include "platform/Text.h"

#include <QRandomGenerator>

namespace {

// What stands between the parentheses of a 227 reply: four numbers for the address and two for the port.
QStringList PassiveFields(const QString& reply)
{
    // Without a parenthesis this gives a single empty field, which the count in
    // CalculatePassivePort turns down.
    return reply.section('(', 1, 1).section(')', 0, 0).split(',');
}

bool IsByte(const QString& field)
{
    const QString number = field.trimmed();
    // front() needs a character to look at, so the test for emptiness comes first. Asking for a
    // digit also rules out a sign, which leaves only the upper limit to check.
    return !number.isEmpty() && number.front().isDigit() && LeadingInteger(number) <= 255;
}

} // namespace

void FTPSessionClass::SetDataPortRange(quint16 start, quint16 end)
{
    DataPortStart = start;
    DataPortEnd = end;
    // The random factor is below 1, so the first port is never `end` itself unless both are equal.
    // For 5000 to 5100, a factor of 0.5 gives 5050.
    DataPort = static_cast<quint16>(start + QRandomGenerator::global()->generateDouble() * (end - start));
}

void FTPSessionClass::NextDataPort()
{
    // Both ends belong to the range: from 5000 to 5002, 5001 is followed by 5002 and then by 5000.
    // If both are 0 the port stays 0, and Listen leaves the choice to the system.
    DataPort = DataPort < DataPortEnd ? DataPort + 1 : DataPortStart;
}

void FTPSessionClass::AdvanceActivePort()
{
    if (!PassiveMode)
        NextDataPort();
}

QString FTPSessionClass::BuildPortString(quint16 port) const
{
    // The detour through the IPv4 number gives plain dotted form even if the socket reports an
    // IPv4 address mapped into IPv6. PORT wants commas for the dots.
    const QString address = QHostAddress(CommandSocket->localAddress().toIPv4Address()).toString().replace('.', ',');
    // The port goes out as its high and low byte: 5001 becomes 19,137.
    return QString("%1,%2,%3").arg(address).arg(port / 256).arg(port % 256);
}

quint16 FTPSessionClass::CalculatePassivePort(const QString& reply)
{
    const QStringList fields = PassiveFields(reply);
    // 0 stands for a reply that can't be used. A reply that really names port 0 ends up the same
    // way.
    if (fields.size() != 6 || !IsByte(fields[4]) || !IsByte(fields[5]))
        return 0;
    return static_cast<quint16>(LeadingInteger(fields[4]) * 256 + LeadingInteger(fields[5]));
}

QString FTPSessionClass::CalculatePassiveAddress(const QString& reply)
{
    return PassiveFields(reply).mid(0, 4).join('.');
}

// The address in the reply is never used: it may be a private one, or somebody else's.
void FTPSessionClass::SetPassivePort(quint16 port)
{
    DataSocket->Connect(port);
}

bool FTPSessionClass::ReadPassivePort(const QString& reply)
{
    PassivePort = CalculatePassivePort(reply);
    if (PassivePort == 0)
        RefuseReply();
    return PassivePort != 0;
}

bool FTPSessionClass::CalcSetPassivePort(const QString& reply)
{
    if (!ReadPassivePort(reply))
        return false;
    // This only starts the connection. The caller goes on to its next command without waiting for
    // it to be made.
    SetPassivePort(PassivePort);
    return true;
}

FTPAction FTPSessionClass::OpenData(const QString& stepPrefix, const QString& statusPrefix)
{
    // Active mode sends nothing yet: it jumps to the row that listens first. The prefix has to be
    // the one that the rows were built with.
    return PassiveMode ? Send(stepPrefix + "PASV", "PASV", statusPrefix + "Passive Mode")
                       : Jump(stepPrefix + "NOTPASV");
}

FTPSteps FTPSessionClass::PassiveSteps(const FTPAction& ready, const QString& stepPrefix)
{
    // The action runs after this function has returned, so it holds copies of `ready` and the
    // prefix.
    const auto connect = [=, this] {
        // An unusable reply has been refused by then, so `ready` must not run.
        if (CalcSetPassivePort(m_replyLine))
            ready();
    };
    return {{stepPrefix + "PASV", {227}, connect}};
}

FTPSteps FTPSessionClass::ActiveSteps(const FTPAction& ready, const QString& stepPrefix, const QString& statusPrefix)
{
    const auto listen = [=, this] {
        // Listening comes before PORT, because the server may connect as soon as it has the
        // command. The command names the port that Listen gave, which differs from DataPort when
        // that is 0.
        const auto port = DataSocket->Listen(DataPort);
        if (!port)
            return EndFTPSession(QString("Error: cannot listen on port %1.").arg(DataPort));
        NextFTPStep(stepPrefix + "PORT", "PORT " + BuildPortString(*port),
                    statusPrefix + "Set data port to: " + QString::number(*port));
    };
    return {
        {stepPrefix + "NOTPASV", {200}, listen},
        {stepPrefix + "PORT", {200}, ready},
    };
}

FTPSteps FTPSessionClass::DataSteps(const FTPAction& ready)
{
    // The table holds the rows of both modes; the choice made in OpenData decides which of them
    // are reached.
    return PassiveSteps(ready) + ActiveSteps(ready);
}

// A walk comes to its PORT step in either mode.
FTPSteps FTPSessionClass::WalkDataSteps(const FTPAction& ready, const QString& stepPrefix, const QString& statusPrefix)
{
    // Passive mode jumps past the listening row straight to PORT, so `ready` stands in one row for
    // both modes.
    return PassiveSteps(Jump(stepPrefix + "PORT"), stepPrefix) + ActiveSteps(ready, stepPrefix, statusPrefix);
}
