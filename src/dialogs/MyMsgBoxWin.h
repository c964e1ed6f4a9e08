// MyMsgBoxWin: the program's own message window, which nobody waits for.
#pragma once

#include "dialogs/Sheet.h"

class MyMsgBoxWin : public Sheet, public SingleInstance<MyMsgBoxWin> {
    Q_OBJECT

public:
    MyMsgBoxWin();

    QLabel* const MyMsgBoxText;

private:
    void PushButton1_Action() { close(); }
};

// Shows the message, in place of any that is still showing, and returns at once.
void MyMsgBox(const QString& message);
