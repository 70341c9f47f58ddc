#pragma once
// Which title bar Qt's Wayland platform draws where the compositor leaves it to the program.

// The program's own (decoration/TWaylandTitleBar.h), when it runs on Qt's Wayland platform,
// the user named none (QT_WAYLAND_DECORATION), the plugin lies in the program's plugin folder
// and the Qt it runs on is the one it was built with; Qt's own otherwise. Called once Qt's
// application exists, before the first window.
void ChooseWaylandTitleBar();
