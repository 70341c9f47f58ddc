// A Qt Widgets peer of the program: one QDateEdit with its calendar popup, in a window of the
// main form's size at the top left of the screen. The start-up script times its first paint, the
// calendar latency script its popup. Each time the popup shows, one line on standard output gives
// its place on the screen:
//   popup X Y W H next NX NY view VX VY VW VH
// (the popup, the centre of its next-month button, its day grid), for the script to press and
// watch.

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

#include <cstdio>

namespace {

QRect onScreen(const QWidget* Widget) {
    return QRect(Widget->mapToGlobal(QPoint(0, 0)), Widget->size());
}

class PopupReporter : public QObject {
protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show)
            report(static_cast<QCalendarWidget*>(Watched));
        return false;
    }

private:
    static void report(const QCalendarWidget* Calendar) {
        const QWidget* popup = Calendar->window();
        const auto* next = Calendar->findChild<QToolButton*>("qt_calendar_nextmonth");
        const auto* view = Calendar->findChild<QTableView*>("qt_calendar_calendarview");
        if (next == nullptr || view == nullptr)
            return;
        const QRect p = onScreen(popup);
        const QPoint n = onScreen(next).center();
        const QRect v = onScreen(view);
        std::printf("popup %d %d %d %d next %d %d view %d %d %d %d\n", p.x(), p.y(), p.width(),
                    p.height(), n.x(), n.y(), v.x(), v.y(), v.width(), v.height());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("qdateedit-window");
    // At the top left, out of the way of the program's window, which opens in the middle.
    window.setGeometry(24, 48, 284, 182);
    auto* edit = new QDateEdit(QDate(2019, 4, 1), &window);
    edit->setCalendarPopup(true);
    edit->setGeometry(13, 52, 130, 24);
    PopupReporter reporter;
    edit->calendarWidget()->installEventFilter(&reporter);
    window.show();
    return app.exec();
}
