#include "link/OperatePage.h"

#include "link/Bands.h"
#include "link/RelayBank.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "state/Globals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {

constexpr qint64 kAttenuatorHeldOn = 2;

bool Same(const QByteArray& a, const QByteArray& b)
{
    return SameText(a, b);
}

bool Same(qint64 a, qint64 b)
{
    return a == b;
}

QString FaultText(qint64 code)
{
    switch (code) {
    case 1:
        return "No match";
    case 2:
        return "Power above design limit for SWR";
    case 3:
        return "Power too high for tune";
    default:
        return "NO FAULT";
    }
}

QGroupBox* RowGroup(const QString& name, const QString& title, std::initializer_list<QWidget*> controls)
{
    auto* group = Named<QGroupBox>(name, title);
    auto* layout = new QHBoxLayout(group);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return group;
}

// Readings fill the left half of the grid, then the right. Each is a caption, a value and a unit.
QLabel* AddReading(QGridLayout& grid, const QString& caption, const QString& name, const QString& text,
                   const QString& unit)
{
    constexpr int kRows = 5;
    const int index = grid.count() / 3;
    const int row = index % kRows;
    const int column = index / kRows * 3;

    QLabel* value = PlainLabel(name, text);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("000000"));
    grid.addWidget(new QLabel(caption), row, column);
    grid.addWidget(value, row, column + 1);
    grid.addWidget(new QLabel(unit), row, column + 2);
    grid.setColumnStretch(column + 2, 1);
    return value;
}

} // namespace

OperatePage::OperatePage(Transport& transport) : m_transport(transport)
{
    OperateAmplifierGroup = BuildAmplifierGroup();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(OperateAmplifierGroup);
    layout->addWidget(BuildTunerGroup());
    layout->addStretch();

    OperateAmplifierGroup->setEnabled(false);
    for (QGroupBox* group : m_tunerGroups)
        group->setEnabled(false);

    connect(&OperatePollTimer, &Timer::Action, this, &OperatePage::OperatePollTimer_Action);
    connect(&transport.Serial1, &SerialPort::DataAvailable, &OperatePollThread, &CooperativeThread::Wake);
    connect(&transport, &Transport::Leased, &OperatePollThread, &CooperativeThread::Kill);
}

template <class Button, class Value>
Button* OperatePage::Choice(const QString& name, const QString& caption, Value& value, bool& changed,
                            std::type_identity_t<Value> on, std::type_identity_t<std::optional<Value>> off)
{
    auto* button = Named<Button>(name, caption);
    connect(button, &Button::clicked, this, [&value, &changed, on, off](bool checked) {
        const std::optional<Value> chosen = checked ? on : off;
        if (chosen && !Same(value, *chosen)) {
            value = *chosen;
            changed = true;
        }
    });
    m_displays.push_back([button, &value, on, off] {
        if (Same(value, on) || (off && Same(value, *off)))
            button->setChecked(Same(value, on));
    });
    return button;
}

QGroupBox* OperatePage::BuildAmplifierGroup()
{
    auto* bypass =
        Choice<QCheckBox>("OperatePABypass", "PA Bypass", m_state.m_currentPABypass, m_state.m_PABypassChanged, 0, 1);
    OperateCBAtt = Named<QCheckBox>("OperateCBAtt", "Attenuator");
    connect(OperateCBAtt, &QCheckBox::clicked, this, &OperatePage::OperateCBAtt_Action);

    auto* group = Named<QGroupBox>("OperateAmplifierGroup", "Amplifier");
    auto* layout = new QGridLayout(group);
    layout->addLayout(BuildReadings(), 0, 0, 1, 2);
    layout->addWidget(bypass, 1, 0, Qt::AlignBottom);
    layout->addWidget(OperateCBAtt, 2, 0, Qt::AlignTop);
    layout->addWidget(BuildFaultGroup(), 1, 1, 2, 1);
    layout->setColumnMinimumWidth(0, 170);
    layout->setColumnStretch(1, 1);
    return group;
}

QGridLayout* OperatePage::BuildReadings()
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    const auto meter = [&](const QString& caption, const QString& name, const QString& unit, const auto& reading,
                           double divisor = 10) {
        QLabel* label = AddReading(*grid, caption, name, "0.0", unit);
        m_displays.push_back(
            [label, &reading, divisor] { label->setText(QString::number(reading / divisor, 'f', 1)); });
    };
    OperateFrequency = AddReading(*grid, "Frequency:", "OperateFrequency", "", "kHz");
    meter("Input Power:", "OperateInputPower", "W", m_state.m_currentInputPower);
    meter("Forward Power:", "OperateForwardPower", "W", m_state.m_currentVfwd);
    meter("Reflected Power:", "OperateReflectedPower", "W", m_state.m_currentVrfl);
    meter("Last SWR:", "OperateLastSWR", ": 1", m_state.m_currentVswr);
    OperateBand = AddReading(*grid, "Band:", "OperateBand", "160", "m");
    meter("Drain Current:", "OperateDrainCurrent", "A", m_state.m_currentDrain);
    meter("Supply Voltage:", "OperateSupplyVoltage", "V", m_state.m_currentSupplyVoltage, 1000);
    meter("Dissipated Power:", "OperateDissipatedPower", "W", m_state.m_currentDissipatedPower);
    meter("Temperature:", "OperateTemperature", "°C", m_state.m_currentTemperature);
    return grid;
}

QGroupBox* OperatePage::BuildFaultGroup()
{
    OperateFaultInfo = PlainLabel("OperateFaultInfo", "No Fault");
    auto* clear = PushButton("OperateClearButton", "Clear", this, &OperatePage::OperateClearButton_Action);
    clear->setFixedWidth(80);
    return RowGroup("OperateFaultGroup", "Fault", {OperateFaultInfo, clear});
}

QGroupBox* OperatePage::BuildTunerGroup()
{
    auto* group = Named<QGroupBox>("OperateAntennaTunerGroup", "Antenna Tuner");
    m_tunerGroups = {group, BuildModeGroup(), BuildAntennaGroup()};

    auto* tuneRow = new QHBoxLayout;
    tuneRow->addWidget(PushButton("OperateTuneButton", "Tune", this, &OperatePage::OperateTuneButton_Action));
    tuneRow->addWidget(OperateTuneStatus = PlainLabel("OperateTuneStatus"), 1);

    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(new QLabel("Retries:"));
    linkRow->addWidget(OperateCommRetries = PlainLabel("OperateCommRetries", "0"), 1);
    linkRow->addWidget(OperateXcvrPoll = PlainLabel("OperateXcvrPoll", "Xcvr Poll"));

    auto* choices = new QVBoxLayout;
    choices->addWidget(m_tunerGroups[1]);
    choices->addWidget(m_tunerGroups[2]);
    auto* atuBypass = Choice<QCheckBox>("OperateATUBypass", "ATU Bypassed", m_state.m_currentBypass,
                                        m_state.m_BypassChanged, "B", "N");
    // Events that are pending run once before the click is done, the box's repaint among them.
    connect(atuBypass, &QCheckBox::clicked, this, [] { DoEvents(); });
    choices->addWidget(atuBypass);
    choices->addWidget(Choice<QCheckBox>("OperateCBCapsOnTxSide", "Caps on Tx Side", m_state.m_currentSide,
                                         m_state.m_SideChanged, "T", "A"));
    choices->addLayout(tuneRow);
    choices->addStretch();
    choices->addLayout(linkRow);

    auto* layout = new QHBoxLayout(group);
    layout->addLayout(choices, 2);
    const auto addBank = [&](const RelayBank::Design& design, quint8& relays, bool& changed) {
        auto* bank = new RelayBank(design, relays, changed, m_state.m_updatingControls);
        connect(bank, &RelayBank::ValueEntered, this, &OperatePage::ValueEntered);
        m_displays.push_back([bank] { bank->updateControls(); });
        m_tunerGroups.push_back(bank);
        layout->addWidget(bank, 1);
    };
    addBank({"Capacitance", "pF", "OperateCBCapacitor", s_rgwCapacitors}, m_state.m_currentCapacitor,
            m_state.m_CapacitorChanged);
    addBank({"Inductance", "nH", "OperateCBInductor", s_rgwInductors}, m_state.m_currentInductor,
            m_state.m_InductorChanged);
    return group;
}

QGroupBox* OperatePage::BuildModeGroup()
{
    const auto mode = [this](const QString& name, const QString& caption, const QByteArray& letter) {
        return Choice<QRadioButton>(name, caption, m_state.m_currentMode, m_state.m_ModeChanged, letter);
    };
    return RowGroup("OperateModeGroup", "Mode",
                    {mode("OperateRBModeAuto", "Auto", "A"), mode("OperateRBModeMan", "Manual", "M"),
                     mode("OperateRBModeBypass", "Bypass", "B")});
}

QGroupBox* OperatePage::BuildAntennaGroup()
{
    const auto antenna = [this](int number) {
        const QString caption = QString::number(number);
        return Choice<QRadioButton>("OperateRBAntenna" + caption, caption, m_state.m_currentAntenna,
                                    m_state.m_AntennaChanged, number);
    };
    return RowGroup("OperateAntennaGroup", "Antenna", {antenna(1), antenna(2)});
}

void OperatePage::UIElementsEnable(bool on)
{
    OperateAmplifierGroup->setEnabled(on);
    for (QGroupBox* group : m_tunerGroups)
        group->setEnabled(Globals.m_TunerInstalled);
}

void OperatePage::StartPolling()
{
    OperatePollTimer.StartRepeating();
    StartPoll();
}

void OperatePage::StopPolling()
{
    OperatePollTimer.Stop();
    OperatePollThread.Kill();
}

void OperatePage::OperatePollTimer_Action()
{
    if (Globals.m_TabPanel != Tab::Operate) {
        OperatePollTimer.Stop();
    } else if (!OperatePollThread.IsRunning()) {
        updateControls();
        StartPoll();
    }
}

void OperatePage::StartPoll()
{
    // An identification or a failed load can leave the main firmware while this tab stays up.
    if (!m_transport.IsLeased() && Globals.m_FirmwareStatus == FirmwareStatus::Main)
        OperatePollThread.Start(m_operate.OperatePollThread_Run());
}

void OperatePage::updateControls()
{
    const QScopedValueRollback updating(m_state.m_updatingControls, true);
    for (const auto& display : m_displays)
        display();

    if (const qint64 attenuator = m_state.m_currentAttenuator; attenuator >= 0 && attenuator <= kAttenuatorHeldOn) {
        OperateCBAtt->setChecked(attenuator != 0);
        OperateCBAtt->setEnabled(attenuator != kAttenuatorHeldOn);
    }
    if (m_state.m_currentBand >= 0 && m_state.m_currentBand < kBandCount)
        OperateBand->setNum(kBandMetres[m_state.m_currentBand]);
    OperateFaultInfo->setText(FaultText(m_state.m_currentFault));
    OperateFrequency->setNum(static_cast<quint16>(LeadingInteger(m_state.m_currentFrequency)));
    OperateTuneStatus->setText(QString::fromLatin1(m_state.m_currentStatus));
    OperateXcvrPoll->setVisible(m_state.m_currentXcvrPoll);
    OperateCommRetries->setText(QString::number(m_state.m_commRetries));
}

void OperatePage::OperateCBAtt_Action(bool checked)
{
    if (m_state.m_currentAttenuator == (checked ? 0 : 1)) {
        m_state.m_currentAttenuator = checked ? 1 : 0;
        m_state.m_AttenuatorChanged = true;
    }
}
