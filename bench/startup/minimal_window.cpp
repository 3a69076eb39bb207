#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The yardstick for start-up: the least a Qt Widgets program does to show a window.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.show();
    return QApplication::exec();
}
