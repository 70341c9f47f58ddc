// The least a Qt program does to show a window with text: a QGuiApplication and one
// QRasterWindow of the main form's size, filled with the button-face colour, with one line in
// Qt's default font that holds Japanese, as the program's labels do. The start-up script times it
// beside the program, so that what the program adds to Qt's own start shows on its own; the text
// makes Qt load its font database, as any Qt program that writes something does.

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class BareWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), QColor(0xf0, 0xf0, 0xf0));
        painter.drawText(QPoint(16, 40), QStringLiteral("開始日 2024/01/01"));
    }
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    BareWindow window;
    window.setTitle("bare-qt-window");
    window.resize(284, 182);
    window.show();
    return app.exec();
}
