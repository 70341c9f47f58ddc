#pragma once
// The two classes of Qt's Wayland client library that a title bar plugin of its own is made
// of, as Qt 6.4 declares them in its private headers (qwaylandabstractdecoration_p.h and
// qwaylanddecorationplugin_p.h), which Debian's development package does not ship.
// NOTE: only the members a subclass touches are declared, in Qt's order, so that the virtual
// functions sit where the library's own table has them. The library's private interface may
// change with any minor release of Qt: CMake builds the plugin only against Qt 6.4, and the
// program loads it only when the Qt it runs on is the one it was built with
// (QtTitleBarChoice.cpp).

#include <QtCore/QMargins>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QStringList>
#include <QtGui/QEventPoint>
#include <QtGui/QImage>
#include <QtWaylandClient/qtwaylandclientglobal.h>

#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#error "these declarations are Qt 6.4's: check them against the Qt in use"
#endif

QT_BEGIN_NAMESPACE

class QPaintDevice;
class QWindow;

namespace QtWaylandClient {

class QWaylandInputDevice;
class QWaylandWindow;

class Q_WAYLANDCLIENT_EXPORT QWaylandAbstractDecoration : public QObject {
    Q_OBJECT
public:
    enum MarginsType { Full, ShadowsExcluded, ShadowsOnly };

    QWaylandAbstractDecoration();
    ~QWaylandAbstractDecoration() override;

    void setWaylandWindow(QWaylandWindow* window);
    QWaylandWindow* waylandWindow() const;

    // Marks the decoration for painting anew when the window's surface is next committed.
    void update();
    bool isDirty() const;

    virtual QMargins margins(MarginsType marginsType = Full) const = 0;

    QWindow* window() const;
    const QImage& contentImage();

    // Local and Global in the surface's coordinates and the screen's; true when the event was
    // the decoration's (it does not reach the window).
    virtual bool handleMouse(QWaylandInputDevice* inputDevice, const QPointF& local,
                             const QPointF& global, Qt::MouseButtons b,
                             Qt::KeyboardModifiers mods) = 0;
    virtual bool handleTouch(QWaylandInputDevice* inputDevice, const QPointF& local,
                             const QPointF& global, QEventPoint::State state,
                             Qt::KeyboardModifiers mods) = 0;

protected:
    // Paints the whole surface's decoration; the window's content is drawn over its middle.
    virtual void paint(QPaintDevice* device) = 0;

    void setMouseButtons(Qt::MouseButtons mb);

    void startResize(QWaylandInputDevice* inputDevice, Qt::Edges edges, Qt::MouseButtons buttons);
    void startMove(QWaylandInputDevice* inputDevice, Qt::MouseButtons buttons);
    void showWindowMenu(QWaylandInputDevice* inputDevice);

    bool isLeftClicked(Qt::MouseButtons newMouseButtonState);
    bool isRightClicked(Qt::MouseButtons newMouseButtonState);
    bool isLeftReleased(Qt::MouseButtons newMouseButtonState);
};

#define QWaylandDecorationFactoryInterface_iid                                                     \
    "org.qt-project.Qt.WaylandClient.QWaylandDecorationFactoryInterface.5.4"

class Q_WAYLANDCLIENT_EXPORT QWaylandDecorationPlugin : public QObject {
    Q_OBJECT
public:
    explicit QWaylandDecorationPlugin(QObject* parent = nullptr);
    ~QWaylandDecorationPlugin() override;

    virtual QWaylandAbstractDecoration* create(const QString& key,
                                               const QStringList& paramList) = 0;
};

} // namespace QtWaylandClient

QT_END_NAMESPACE
