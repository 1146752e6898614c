// The reference for start-up time: a bare Qt program that shows one empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bench-bare-window"));
    w.resize(637, 488);
    w.show();
    return app.exec();
}
