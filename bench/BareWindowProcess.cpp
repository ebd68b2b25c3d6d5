// The floor of the editor's start-up: a bare main window with a menu bar and a 1642-px-wide
// scroll area, shown and painted once, then quit (or, with --stay, "painted" and idle).

#include "FirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>

int main(int argc, char* argv[]) {
    const bool stay = bench::stayAfterFirstPaint(argc, argv);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bench-bare-window")); // how the screen's watch knows it
    window.menuBar()->addMenu(QStringLiteral("Arquivo"))->addAction(QStringLiteral("Abrir"));
    auto* area = new QScrollArea(&window);
    auto* surface = new QWidget;
    surface->resize(1642, 321);
    area->setWidget(surface);
    window.setCentralWidget(area);
    window.resize(784, 586);
    bench::AfterFirstPaint afterFirstPaint(window, stay);
    window.show();
    return app.exec();
}
