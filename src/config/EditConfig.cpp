/*
 * Lets the user tick the bands that each of two antennas may serve and exchanges the choice with
 * the amplifier as one digit per band. Opening the window queries the digits and sets the boxes
 * from them. A click changes boxes through AllowAntenna, and IsDirty then rebuilds the desired
 * digits from the boxes and refreshes the buttons. OK sends and closes, while Apply sends and
 * reads back. Traffic on the line runs inside RunExchange, and close() has to wait until that has
 * returned, because the window refuses to close during an exchange.
 */
#include "config/EditConfig.h"

#include "help/LumidexGlobals.h"
#include "platform/Desktop.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr QSize kWindowSize(390, 465);
constexpr QByteArrayView kCommand = "^AEA";
constexpr int kQueryAttempts = 3;
constexpr Duration kPauseAfterSetting = 100ms;

// It shows the mixed state, but a click never leads to it.
class AllBandsBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Checked turns to unchecked, while unchecked and mixed both turn to checked. A click on a
    // mixed box thus allows the antenna on all bands. The stock version would step through the
    // mixed state once that has been shown.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

// Without digits this is the query "^AEA;"; with them it is the command that sets the bands.
QByteArray AntennaCommand(const QByteArray& digits = {})
{
    return kCommand.toByteArray() + digits + ';';
}

// The length must be exactly the prefix, one digit per band and one closing character. A digit 0
// is refused too, as it would mean a band without an antenna.
std::optional<QByteArray> ParseAntennaEnable(const QByteArray& reply)
{
    if (reply.size() != kCommand.size() + kBandCount + 1 || !StartsWithText(reply, kCommand))
        return std::nullopt;
    const QByteArray digits = reply.sliced(kCommand.size(), kBandCount);
    const bool valid = std::ranges::all_of(digits, [](char digit) { return digit >= '1' && digit <= '3'; });
    return valid ? std::optional(digits) : std::nullopt;
}

} // namespace

EditConfig::EditConfig(Transport& transport)
    : ConfigWindow("EditConfig", "ZEPH100 Configuration", kWindowSize, transport),
      OKButton(PushButton("OKButton", "OK", this, &EditConfig::OKButton_Action)),
      CancelButton(PushButton("CancelButton", "Cancel", this, &EditConfig::CancelButton_Action)),
      ApplyButton(PushButton("ApplyButton", "Apply", this, &EditConfig::ApplyButton_Action))
{
    QPushButton* helpButton = PushButton("HelpButton", "Help", this, &EditConfig::HelpButton_Action);
    // The buttons start at 94, 166, 238 and 310, so the last one ends at 370, flush with the
    // panel's right edge (20 + 350).
    int left = 94;
    for (QPushButton* button : {OKButton, CancelButton, ApplyButton, helpButton}) {
        m_layout->Place(button, {left, 427, 60, kPushButtonHeight});
        left += 72;
    }
    SetKeyButtons(OKButton, CancelButton);

    constexpr QRect kPanel(20, 0, 350, 415);
    auto* panel = m_layout->Place(Named<QTabWidget>("TabPanel1"), kPanel);
    panel->addTab(new QWidget, "Enable Antennas");
    auto* page = new AnchorLayout(panel->widget(0), kPanel.adjusted(2, panel->tabBar()->sizeHint().height(), -2, -2));
    CreateColumn(*page, 0);
    CreateColumn(*page, 1);
}

// Here and below, `antenna` counts from 0.
void EditConfig::CreateColumn(AnchorLayout& page, int antenna)
{
    const QString number = QString::number(antenna + 1);
    const int left = 54 + 162 * antenna;
    Column& column = m_columns[antenna];

    column.allBands =
        page.Place(Named<AllBandsBox>("AllBandsANT" + number, "All Bands ANT " + number), {left, 61, 134, 20});
    // The signal is clicked and not toggled: setChecked from code doesn't emit clicked, so the
    // boxes can set one another without calling these handlers again.
    connect(column.allBands, &QCheckBox::clicked, this, [=, this](bool on) { AllBandsANT_Action(antenna, on); });

    for (int band = 0; band < kBandCount; ++band) {
        auto* box = Named<QCheckBox>("BandANT" + number + '_' + QString::number(band),
                                     QString::number(kBandMetres[band]) + " ANT " + number);
        column.bands[band] = page.Place(box, {left, 104 + 25 * band, 134, 20});
        connect(box, &QCheckBox::clicked, this, [=, this](bool on) { BandANT_Action(antenna, band, on); });
    }
}

void EditConfig::Event_Open()
{
    ConfigWindow::Event_Open();
    // The window opens with the amplifier's present setting or not at all. RunExchange has
    // returned before close() is called, so the close isn't refused.
    if (RunExchange([this] { return QueryAntennaEnable(); }))
        OKButton->setFocus();
    else
        close();
}

void EditConfig::BandANT_Action(int antenna, int band, bool checked)
{
    AllowAntenna(antenna, band, checked);
    IsDirty();
}

// Clearing the whole column of one antenna ticks the whole column of the other, by way of
// AllowAntenna.
void EditConfig::AllBandsANT_Action(int antenna, bool checked)
{
    for (int band = 0; band < kBandCount; ++band)
        AllowAntenna(antenna, band, checked);
    IsDirty();
}

// No band is left without an antenna.
void EditConfig::AllowAntenna(int antenna, int band, bool allowed)
{
    m_columns[antenna].bands[band]->setChecked(allowed);
    // With two antennas, 1 - antenna is the other one. If a band has just antenna 1 and that is
    // unticked, antenna 2 gets ticked; if it had both, antenna 2 simply stays.
    if (!allowed)
        m_columns[1 - antenna].bands[band]->setChecked(true);
}

void EditConfig::IsDirty()
{
    strAntennaEnableDesired.clear();
    // The two boxes add up as bits: antenna 1 alone gives 1, antenna 2 alone 2, both 3.
    // AllowAntenna keeps the sum from being 0, which ParseAntennaEnable would reject.
    for (int band = 0; band < kBandCount; ++band)
        strAntennaEnableDesired += QByteArray::number((m_columns[0].bands[band]->isChecked() ? 1 : 0) +
                                                      (m_columns[1].bands[band]->isChecked() ? 2 : 0));
    ShowAllBandsStates();
    EnableButtons();
}

void EditConfig::ShowAllBandsStates()
{
    for (const Column& column : m_columns) {
        const auto count = std::ranges::count_if(column.bands, &QCheckBox::isChecked);
        column.allBands->setCheckState(count == kBandCount ? Qt::Checked
                                       : count == 0        ? Qt::Unchecked
                                                           : Qt::PartiallyChecked);
    }
}

void EditConfig::EnableButtons()
{
    const bool free = !m_transport.IsLeased();
    // An empty string means that no box has been clicked yet, so it doesn't count as a change.
    const bool changed = !strAntennaEnableDesired.isEmpty() && strAntennaEnableDesired != strAntennaEnableInitial;
    OKButton->setEnabled(free);
    ApplyButton->setEnabled(free && changed);
    CancelButton->setEnabled(!IsExchanging());
}

void EditConfig::OKButton_Action()
{
    if (m_transport.IsLeased())
        return;
    RunExchange([this] { SendAntennaEnable(); });
    close();
}

void EditConfig::ApplyButton_Action()
{
    if (m_transport.IsLeased())
        return;
    // The write and the read-back share one lease, so no other user of the line gets between them.
    const bool readBack = RunExchange([this] {
        SendAntennaEnable();
        return QueryAntennaEnable();
    });
    // The boxes now show what the amplifier took, and a later OK must send what they show.
    if (readBack)
        IsDirty();
    else
        close();
}

void EditConfig::HelpButton_Action()
{
    LumidexGlobals.Lumidex->Run(LumidexGlobals.Lumidex->HelpFolder + "EnableAntennas.htm");
}

void EditConfig::SendAntennaEnable()
{
    m_transport.Serial1.Write(AntennaCommand(strAntennaEnableDesired));
    // Events are handled during the pause, so this must run inside RunExchange, which keeps the
    // window from being closed meanwhile.
    DoEvents(kPauseAfterSetting);
}

bool EditConfig::QueryAntennaEnable()
{
    for (int attempt = 0; attempt < kQueryAttempts; ++attempt) {
        const auto digits = ParseAntennaEnable(m_transport.SendCommandGetResponse(AntennaCommand()));
        if (!digits)
            continue;
        for (int band = 0; band < kBandCount; ++band) {
            // A 3 differs from both '2' and '1' and so ticks both boxes; a 1 ticks just the first.
            // The desired digits aren't touched here.
            m_columns[0].bands[band]->setChecked(digits->at(band) != '2');
            m_columns[1].bands[band]->setChecked(digits->at(band) != '1');
        }
        ShowAllBandsStates();
        strAntennaEnableInitial = *digits;
        return true;
    }
    TheDesktop().MsgBox("No response from ZEPH100");
    return false;
}
