// The least a Qt program does to show a window: a QGuiApplication and one QRasterWindow of the
// main form's size, filled with the button-face colour. The start-up script times it beside the
// program, so that what the program adds to Qt's own start shows on its own.

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {

class BareWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), QColor(0xf0, 0xf0, 0xf0));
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
