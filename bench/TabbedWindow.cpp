// A window of five tabs, each holding a label: the least that the program's first window shows.
#include <QApplication>
#include <QLabel>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    const QApplication app(argc, argv);
    QTabWidget window;
    for (const char* name : {"Port", "Firmware", "Operate", "Configuration", "Command Tester"})
        window.addTab(new QLabel(QString(name) + " page", &window), name);
    window.show();
    return QApplication::exec();
}
