// Operate: the program's copy of the amplifier's live state, and the poll that keeps the two in step.
#pragma once

#include "link/Transport.h"

#include <variant>

struct OperateState {
    // What the user can change. A flag is set while its change has not been sent and answered.
    QByteArray m_currentMode; // "A" automatic, "M" manual, "B" bypass
    bool m_ModeChanged = false;
    qint64 m_currentAntenna = 0;
    bool m_AntennaChanged = false;
    QByteArray m_currentSide; // of the capacitors: "T" transmitter, "A" antenna
    bool m_SideChanged = false;
    qint64 m_currentAttenuator = 0; // 0 off, 1 on, 2 held on by the amplifier
    bool m_AttenuatorChanged = false;
    QByteArray m_currentBypass; // of the tuner: "B" bypassed, "N" in line
    bool m_BypassChanged = false;
    quint8 m_currentCapacitor = 0;
    bool m_CapacitorChanged = false;
    quint8 m_currentInductor = 0;
    bool m_InductorChanged = false;
    qint64 m_currentPABypass = 0; // 0 bypassed, 1 in operation
    bool m_PABypassChanged = false;

    // Requests that have not been written yet.
    bool m_SetTuneChanged = false;
    bool m_clearFaultChanged = false;

    // Readings, in tenths of their unit; the supply voltage in millivolts.
    qint64 m_currentVfwd = 0;
    qint64 m_currentVrfl = 0;
    double m_currentVswr = 0;
    qint64 m_currentInputPower = 0;
    qint64 m_currentDrain = 0;
    qint64 m_currentSupplyVoltage = 0;
    qint64 m_currentDissipatedPower = 0;
    qint64 m_currentTemperature = 0;

    qint64 m_currentBand = 0;
    qint64 m_currentFault = 0;
    QByteArray m_currentFrequency;
    QByteArray m_currentStatus;
    bool m_currentXcvrPoll = false;

    qint64 m_commRetries = 0; // polls in a row that failed
    bool m_updatingControls = false;
};

class Operate {
public:
    Operate(Transport& transport, CooperativeThread& thread) : m_transport(transport), m_thread(thread) {}

    // One poll. It stops at the first step that the amplifier doesn't answer.
    Task<bool> OperatePollThread_Run();

    OperateState state;

private:
    // Where a query keeps its value. The type says how the value is written on the line.
    using Value = std::variant<std::monostate, QByteArray*, qint64*, double*, quint8*, bool*>;

    // clang-format off
    // Each query: the command, the most characters of its value, where that is kept, and its changed flag.
    Task<bool> queryAntenna()    { return Query("an",  1, &state.m_currentAntenna,    &state.m_AntennaChanged); }
    Task<bool> queryAttenuator() { return Query("at",  1, &state.m_currentAttenuator, &state.m_AttenuatorChanged); }
    Task<bool> queryBand()       { return Query("bn",  2, &state.m_currentBand); }
    Task<bool> queryBypass()     { return Query("by",  1, &state.m_currentBypass,     &state.m_BypassChanged); }
    Task<bool> queryCapacitor()  { return Query("cr",  2, &state.m_currentCapacitor,  &state.m_CapacitorChanged); }
    Task<bool> queryDissipated() { return Query("pd",  4, &state.m_currentDissipatedPower); }
    Task<bool> queryDrain()      { return Query("pc",  4, &state.m_currentDrain); }
    Task<bool> queryFault()      { return Query("fl",  1, &state.m_currentFault); }
    Task<bool> queryFrequency()  { return Query("f",   5, &state.m_currentFrequency); }
    Task<bool> queryStatus()     { return Query("ts", 14, &state.m_currentStatus); }
    Task<bool> queryFwdPwr()     { return Query("pf",  4, &state.m_currentVfwd); }
    Task<bool> queryInductor()   { return Query("lr",  2, &state.m_currentInductor,   &state.m_InductorChanged); }
    Task<bool> queryInputpwr()   { return Query("pi",  4, &state.m_currentInputPower); }
    Task<bool> queryMode()       { return Query("md",  1, &state.m_currentMode,       &state.m_ModeChanged); }
    Task<bool> queryPABypass()   { return Query("op",  1, &state.m_currentPABypass,   &state.m_PABypassChanged); }
    Task<bool> queryRflPower()   { return Query("pv",  4, &state.m_currentVrfl); }
    Task<bool> querySide()       { return Query("si",  1, &state.m_currentSide,       &state.m_SideChanged); }
    Task<bool> querySupply()     { return Query("sv",  5, &state.m_currentSupplyVoltage); }
    Task<bool> queryTemp()       { return Query("tm",  4, &state.m_currentTemperature); }
    Task<bool> queryTuneState()  { return Query("ts",  0, {}); }
    Task<bool> queryVswr()       { return Query("sw",  3, &state.m_currentVswr); }
    Task<bool> queryXcvrPoll()   { return Query("xp",  1, &state.m_currentXcvrPoll); }
    Task<bool> setTune()         { return Request("^ft;",  state.m_SetTuneChanged); }
    Task<bool> clearFault()      { return Request("^flc;", state.m_clearFaultChanged); }
    // clang-format on

    Task<bool> Query(const char* name, int width, Value value, bool* changed = nullptr);
    Task<bool> Request(const char* command, bool& requested);
    static QByteArray Format(Value value);
    static void Store(Value value, const QByteArray& text);

    Transport& m_transport;
    CooperativeThread& m_thread;
};
