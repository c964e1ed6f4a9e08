// ResetConfig: the window that returns the amplifier to its factory configuration.
#pragma once

#include "config/ConfigWindow.h"

class ResetConfig : public ConfigWindow, public SingleInstance<ResetConfig> {
    Q_OBJECT

public:
    explicit ResetConfig(Transport& transport);

protected:
    void Event_LineChange(bool free) override;

private:
    void ResetButton_Action();
    void ResetCloseButton_Action() { close(); }

    QPushButton* ResetButton;
};
