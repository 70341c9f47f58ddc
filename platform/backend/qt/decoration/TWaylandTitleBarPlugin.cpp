// The plugin through which Qt's Wayland platform makes the program's title bars: it is looked
// for under its key, wz-titlebar (wz-titlebar.json), in the program's own plugin folder.

#include "platform/backend/qt/decoration/QtWaylandDecorationApi.h"
#include "platform/backend/qt/decoration/TWaylandTitleBar.h"

class TWaylandTitleBarPlugin final : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "wz-titlebar.json")
public:
    QtWaylandClient::QWaylandAbstractDecoration* create(const QString&,
                                                        const QStringList&) override {
        return new TWaylandTitleBar();
    }
};

#include "TWaylandTitleBarPlugin.moc"
