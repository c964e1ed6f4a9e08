// FaultTableDialog: the amplifier's fault history, newest first. It is read once, while the window opens.
#pragma once

#include "config/ConfigWindow.h"
#include "config/EepromReader.h"

class ProgressWheel;
class QTreeWidget;

class FaultTableDialog : public ConfigWindow, public SingleInstance<FaultTableDialog> {
    Q_OBJECT

public:
    explicit FaultTableDialog(Transport& transport);

protected:
    void Event_Open() override;

private:
    void Listbox1_Open();
    void PushButton1_Action() { close(); }

    bool GetLastUsedIndex();
    bool ReadTable();
    void AddLines();

    EepromReader m_reader;
    quint8 m_FaultTableIndex = 0;
    QByteArray m_faultTable;

    QTreeWidget* Listbox1;
    ProgressWheel* ProgressWheel1;
    QPushButton* PushButton1;
};
