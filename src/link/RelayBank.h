// RelayBank: the Operate tab's controls for one bank of tuner relays: eight check boxes, a value field and arrows.
#pragma once

#include "link/Relays.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;

class RelayBank : public QGroupBox {
    Q_OBJECT

public:
    struct Design {
        QString quantity; // "Capacitance": names the group, the field and the arrows
        QString unit;
        QString boxName;
        RelayWeights weights;
    };

    // The controls change `relays` and raise `changed`, except while `updatingControls` is set.
    RelayBank(const Design& design, quint8& relays, bool& changed, const bool& updatingControls);

    // Shows the relay byte, but leaves the field alone while the user is in it.
    void updateControls();

signals:
    // The user pressed Return in the field, which has given up the focus.
    void ValueEntered();

private:
    QWidget* BuildArrows(const QString& quantity);
    void Box_Action();
    void Field_LostFocus();
    void Step(int step);
    void Change(quint8 relays);
    void ShowSum();

    RelayWeights m_weights;
    quint8& m_relays;
    bool& m_changed;
    const bool& m_updatingControls;

    std::array<QCheckBox*, kRelaysInBank> m_boxes{}; // by bit
    QLineEdit* m_field;
    bool m_fEditHasFocus = false;
};
