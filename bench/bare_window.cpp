// The yardstick of the start-up benchmark: a bare Qt Widgets window, a QMainWindow with one
// label, linked with Qt Widgets alone. It reports its first paint and, a second later, its
// peak memory, as the game's side of the benchmark does.
#include "startupprobe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    StartupProbe probe;
    app.installEventFilter(&probe);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Бузилки")));
    window.resize(492, 278);
    window.show();
    return QApplication::exec();
}
