// AboutWindow: the program's name, revision and credits, and the way to the licence. A click on it closes it.
#pragma once

#include "platform/Window.h"

class AboutWindow : public Window, public SingleInstance<AboutWindow> {
    Q_OBJECT

public:
    AboutWindow();

protected:
    void Event_Open() override { CentreOnMainWindow(); }
    void mousePressEvent(QMouseEvent*) override { m_pressed = true; }
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void PushButton1_Action();
    void PushButton2_Action() { close(); }

    // The release of a press that was dragged off a button arrives here too, and is no click on the window.
    bool m_pressed = false;
};
