// EraseMemories: the window that erases the tuner's memories of one band or of all, for one antenna at a time.
#pragma once

#include "config/ConfigWindow.h"

class QGroupBox;

class EraseMemories : public ConfigWindow, public SingleInstance<EraseMemories> {
    Q_OBJECT

public:
    explicit EraseMemories(Transport& transport);

protected:
    void Event_Open() override;
    void Event_LineChange(bool free) override;

private:
    void CreateBandButtons();
    void CreateAntennaButtons();

    static void MemoriesBandButton_Action(int index);
    void EraseAntenna1Button_Action() { Erase('1'); }
    void EraseAntenna2Button_Action() { Erase('2'); }
    void EraseCloseButton_Action() { close(); }
    void Erase(char antenna);

    QGroupBox* EraseMemoriesGrouo;
};
