/*
 * Shows one bare widget and runs until it is closed.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    const QApplication app(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
