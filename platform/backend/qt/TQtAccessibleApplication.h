#pragma once
// The root of the program's accessibility tree: the application, whose children are the
// layer's windows that show, the popups (the calendar, menus, hints) among them, as a reader
// lists the windows of a program.

#include <QAccessibleObject>

class TQtAccessibleApplication final : public QAccessibleObject {
public:
    TQtAccessibleApplication();

    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }
};
