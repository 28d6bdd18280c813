// The least that a Qt program can cost: what the game is measured against.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    const QApplication qt(argc, argv);
    QLabel window("Quillow");
    window.setWindowTitle("Bare");
    window.resize(817, 345);
    window.show();
    return QApplication::exec();
}
