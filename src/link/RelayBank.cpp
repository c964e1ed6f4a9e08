/*
 * Ties eight check boxes, a value field and two arrows to a relay byte and a change flag that
 * belong to the caller and must outlive this object. User input goes through Change, which writes
 * the byte and raises the flag; updateControls carries the byte back to the controls. The caller
 * has to keep updatingControls set during that call, or the boxes would report the update as
 * input.
 */
#include "link/RelayBank.h"

#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

RelayBank::RelayBank(const Design& design, quint8& relays, bool& changed, const bool& updatingControls)
    : QGroupBox(design.quantity + " (" + design.unit + ")"), m_weights(design.weights), m_relays(relays),
      m_changed(changed), m_updatingControls(updatingControls), m_field(Named<QLineEdit>("TF" + design.quantity, "0"))
{
    setObjectName("Operate" + design.quantity + "Group");
    m_field->setAccessibleName(title());
    m_field->setAlignment(Qt::AlignRight);
    m_field->setMinimumWidth(60);
    m_field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(m_field, 1);
    valueRow->addWidget(BuildArrows(design.quantity));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->addLayout(valueRow);

    for (int index = 0; index < kRelaysInBank; ++index) {
        // The boxes run from the largest weight down: box 0 stands for bit 7 and box 7 for bit 0.
        const int bit = kRelaysInBank - 1 - index;
        m_boxes[bit] = Named<QCheckBox>(design.boxName + QString::number(index), QString::number(m_weights[bit]));
        layout->addWidget(m_boxes[bit]);
        connect(m_boxes[bit], &QCheckBox::toggled, this, &RelayBank::Box_Action);
    }

    OnEvent(*m_field, QEvent::FocusIn, [this](QEvent&) {
        m_fEditHasFocus = true;
        return false;
    });
    OnLostFocus(*m_field, [this] { Field_LostFocus(); });
    OnKeyDown(*m_field, [this](const QKeyEvent& key) {
        if (!IsReturnKey(key))
            return false;
        // Takes the value as leaving the field does. m_fEditHasFocus is cleared too, so the next
        // updateControls may replace the text.
        Field_LostFocus();
        emit ValueEntered();
        return true;
    });
}

QWidget* RelayBank::BuildArrows(const QString& quantity)
{
    auto* arrows = Named<QWidget>("UD" + quantity);
    auto* layout = new QVBoxLayout(arrows);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const int step : {1, -1}) {
        const QString direction = step > 0 ? "Up" : "Down";
        auto* arrow = Named<QToolButton>(arrows->objectName() + direction);
        arrow->setAccessibleName(quantity + ' ' + direction);
        arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(22, 14);
        arrow->setFocusPolicy(Qt::NoFocus); // They act under the mouse only.
        connect(arrow, &QToolButton::pressed, this, [this, step] { Step(step); });
        layout->addWidget(arrow);
    }
    return arrows;
}

void RelayBank::updateControls()
{
    // setChecked raises toggled for each box that changes, and Box_Action would then read a
    // half-updated set of boxes.
    for (int bit = 0; bit < kRelaysInBank; ++bit)
        m_boxes[bit]->setChecked(m_relays & (1 << bit));
    if (!m_fEditHasFocus)
        ShowSum();
}

void RelayBank::Box_Action()
{
    if (m_updatingControls)
        return;
    quint8 relays = 0;
    for (int bit = 0; bit < kRelaysInBank; ++bit)
        relays |= m_boxes[bit]->isChecked() << bit;
    Change(relays);
    ShowSum();
}

void RelayBank::Field_LostFocus()
{
    // Text that the user didn't touch may be out of date, and not every sum decomposes into the relays that gave it.
    const quint8 relays = RelaysFor(m_weights, LeadingInteger(m_field->text()));
    // The sum 154 pF of the relays 10, 22, 40 and 82 decomposes into the 150 relay alone, so just
    // visiting the field must not apply its text.
    if (m_field->isModified() && relays != m_relays)
        Change(relays);
    m_field->setModified(false);
    m_fEditHasFocus = false;
}

// Steps the relay byte, not the value: with the capacitor weights, one step up from 3 (32 pF)
// gives 4 (40 pF). A press is ignored while an earlier change is still pending or at either end of
// the range.
void RelayBank::Step(int step)
{
    const int relays = m_relays + step;
    if (m_changed || relays < 0 || relays > 0xFF)
        return;
    Change(static_cast<quint8>(relays));
    ShowSum();
}

void RelayBank::Change(quint8 relays)
{
    m_relays = relays;
    m_changed = true;
}

void RelayBank::ShowSum()
{
    // setText also clears the field's modified mark, so a sum shown here isn't later taken for the
    // user's entry.
    m_field->setText(QString::number(RelaySum(m_weights, m_relays)));
}
