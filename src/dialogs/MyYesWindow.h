// MyYesWindow: the program's own question window, with the answers Yes and Cancel.
#pragma once

#include "dialogs/Sheet.h"

class QPushButton;

class MyYesWindow : public Sheet, public SingleInstance<MyYesWindow> {
    Q_OBJECT

public:
    MyYesWindow();

    // Shows the question modally. True only if the user presses Yes.
    static bool Ask(const QString& headline, const QString& detail);

signals:
    void AnsweredYes();

protected:
    void changeEvent(QEvent* event) override;

private:
    void YesButton_Action();
    void CancelButton_Action() { close(); }
    void Event_Activate();

    QLabel* const LabelText;
    QLabel* const LabelText2;
    QPushButton* const CancelButton;
};
