// EditConfig: the window that chooses which of the two antennas each band may use.
#pragma once

#include "config/ConfigWindow.h"
#include "link/Bands.h"

class QCheckBox;

class EditConfig : public ConfigWindow, public SingleInstance<EditConfig> {
    Q_OBJECT

public:
    explicit EditConfig(Transport& transport);

protected:
    void Event_Open() override;
    void Event_LineChange(bool) override { EnableButtons(); }

private:
    // One antenna's boxes: AllBandsANT1 and BandANT1, or AllBandsANT2 and BandANT2.
    struct Column {
        QCheckBox* allBands = nullptr;
        std::array<QCheckBox*, kBandCount> bands{};
    };

    void CreateColumn(AnchorLayout& page, int antenna);

    void BandANT_Action(int antenna, int band, bool checked);
    void AllBandsANT_Action(int antenna, bool checked);
    void OKButton_Action();
    void ApplyButton_Action();
    void CancelButton_Action() { close(); }
    static void HelpButton_Action();

    void AllowAntenna(int antenna, int band, bool allowed);
    void IsDirty();
    void ShowAllBandsStates();
    void EnableButtons();

    void SendAntennaEnable();
    // False if the amplifier gave no valid reply; the user has been told.
    bool QueryAntennaEnable();

    // A digit for each band: 1 for antenna 1, 2 for antenna 2, 3 for both.
    QByteArray strAntennaEnableInitial; // as last read
    QByteArray strAntennaEnableDesired; // as the boxes show it; empty until one is clicked

    std::array<Column, 2> m_columns;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QPushButton* ApplyButton;
};
