// App: the application object.
#pragma once

#include <QApplication>

class App : public QApplication {
public:
    App(int& argc, char** argv);

    // Opens the main window and handles events until the last window has closed.
    int Run();

private:
    void Event_Open();
};
