/*
 * Turns the raw bytes of the fault table into rows of text. DecodeFaultTable walks the ring
 * backwards from the newest slot, splits each used record into its fields and has the helpers
 * format them. The table of fault kinds supplies both the name and the way the value is written.
 */
#include "config/FaultRecords.h"

#include "platform/Text.h"

#include <algorithm>

namespace {

// A record whose first byte has this value is an unused slot.
constexpr char kEmptySlot = '\xFF';

struct FaultKind {
    const char* name; // It begins with the fault's code.
    const char* form;
    int decimals; // The value counts tenths, hundredths or thousandths.
};

constexpr FaultKind kFaultKinds[] = {
    {"N NO FAULT", "Power on %1 time(s)", 0}, {"A NO MATCH", "SWR %1:1", 1},
    {"C HI CURRENT", "%1 Amperes", 1},        {"D HI DISSIPATION", "%1 Watts", 2},
    {"H HI SUPPLY VOLTAGE", "%1 Volts", 3},   {"I HI INPUT POWER", "%1 Watts", 2},
    {"L LO SUPPLY VOLTAGE", "%1 Volts", 3},   {"P HI FORWARD POWER", "%1 Watts", 2},
    {"R HI REFLECTED POWER", "%1 Watts", 2},  {"S HI SWR", "SWR %1:1", 1},
    {"T HI TEMPERATURE", "%1 degrees C", 1},
};

// Letter case is ignored. Null for an unknown code.
const FaultKind* KindOf(char code)
{
    const auto* kind = std::ranges::find_if(
        kFaultKinds, [&code](const FaultKind& known) { return StartsWithText(known.name, QByteArrayView(&code, 1)); });
    return kind == std::end(kFaultKinds) ? nullptr : kind;
}

QString FaultName(char code)
{
    const FaultKind* kind = KindOf(code);
    return kind ? QString(kind->name) : QString("Unrecognized ") + QChar::fromLatin1(code);
}

// Only the upper-case code says what the value means.
QString VariableData(char code, int value)
{
    // A lower-case code still gets its name from FaultName, but its value is shown as a bare
    // number.
    const FaultKind* kind = KindOf(code);
    if (!kind || kind->name[0] != code)
        return QString::number(value);
    // Padding to one digit more than the decimals keeps a digit before the point: with three
    // decimals, 5 becomes "0005" and then "0.005", and 13800 becomes "13.800".
    QString number = ZeroPadded(value, kind->decimals + 1);
    if (kind->decimals > 0)
        number.insert(number.size() - kind->decimals, '.');
    return QString(kind->form).arg(number);
}

QString TimeStamp(int seconds)
{
    // The days aren't wrapped: 90061 seconds give "1D01H01M01S".
    return QString::asprintf("%dD%02dH%02dM%02dS", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                             seconds % 60);
}

int LittleEndian(QByteArrayView bytes)
{
    int value = 0;
    // Going from the last byte to the first puts the most significant one in front: 10 0E in
    // hexadecimal gives 0x0E10, or 3600.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value * 256 + static_cast<quint8>(*byte);
    return value;
}

} // namespace

QList<QStringList> DecodeFaultTable(const QByteArray& table, quint8 newest)
{
    QList<QStringList> rows;
    for (int age = 0; age < kFaultSlots; ++age) {
        // Adding the ring's size keeps the dividend from going negative. With newest = 2 the slots
        // run 2, 1, 0, 255 and so on down to 3.
        const int slot = (newest + kFaultSlots - age) % kFaultSlots;
        // The table must hold all 2048 bytes, or the slice would run past its end.
        const QByteArrayView record = QByteArrayView(table).sliced(slot * kFaultRecordSize, kFaultRecordSize);
        const char code = record.front();
        // An unused slot is skipped and doesn't end the walk. Byte 0 is the code, 1 to 3 the time,
        // 4 and 5 the frequency, 6 and 7 the value.
        if (code != kEmptySlot)
            rows.append({QString::number(slot), FaultName(code), TimeStamp(LittleEndian(record.sliced(1, 3))),
                         QString::number(LittleEndian(record.sliced(4, 2))),
                         VariableData(code, LittleEndian(record.sliced(6, 2)))});
    }
    return rows;
}
