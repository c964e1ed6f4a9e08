// OperatePage: the Operate tab. It shows the live state once a second; its controls leave changes for the next poll.
#pragma once

#include "link/Operate.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class RelayBank;

class OperatePage : public QWidget {
    Q_OBJECT

public:
    explicit OperatePage(Transport& transport);

    void StartPolling();
    void StopPolling();

    // The amplifier's controls follow `on`; the tuner's follow whether there is one.
    void UIElementsEnable(bool on);

signals:
    void ValueEntered();

private:
    QGroupBox* BuildAmplifierGroup();
    QGridLayout* BuildReadings();
    QGroupBox* BuildFaultGroup();
    QGroupBox* BuildTunerGroup();
    QGroupBox* BuildModeGroup();
    QGroupBox* BuildAntennaGroup();

    // A button that stands for the value `on`, and, if it is a check box, for `off` while it is unchecked.
    template <class Button, class Value>
    Button* Choice(const QString& name, const QString& caption, Value& value, bool& changed,
                   std::type_identity_t<Value> on, std::type_identity_t<std::optional<Value>> off = {});

    void OperatePollTimer_Action();
    void StartPoll();
    void updateControls();
    void OperateCBAtt_Action(bool checked);
    void OperateTuneButton_Action() { m_state.m_SetTuneChanged = true; }
    void OperateClearButton_Action() { m_state.m_clearFaultChanged = true; }

    Transport& m_transport;
    CooperativeThread OperatePollThread;
    Timer OperatePollTimer{1000ms};
    Operate m_operate{m_transport, OperatePollThread};
    OperateState& m_state = m_operate.state;

    // Each shows one value in its control.
    std::vector<std::function<void()>> m_displays;
    std::vector<QGroupBox*> m_tunerGroups;
    QGroupBox* OperateAmplifierGroup;
    QCheckBox* OperateCBAtt;
    QLabel* OperateBand;
    QLabel* OperateFrequency;
    QLabel* OperateFaultInfo;
    QLabel* OperateTuneStatus;
    QLabel* OperateXcvrPoll;
    QLabel* OperateCommRetries;
};
