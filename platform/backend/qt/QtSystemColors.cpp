#include "platform/backend/qt/QtSystemColors.h"

#include "platform/ui/graphics/ColorContrast.h"

#include <QColor>
#include <QPalette>

#include <utility>

namespace {

TColorRef colorRefOf(const QColor& Color) {
    return static_cast<TColorRef>(Color.red()) | static_cast<TColorRef>(Color.green()) << 8 |
           static_cast<TColorRef>(Color.blue()) << 16;
}

// A colour drawn translucent over Under (Qt's placeholder text is half-transparent text).
QColor over(const QColor& Color, const QColor& Under) {
    const double a = Color.alphaF();
    auto blend = [a](int top, int bottom) { return static_cast<int>(top * a + bottom * (1 - a)); };
    return QColor(blend(Color.red(), Under.red()), blend(Color.green(), Under.green()),
                  blend(Color.blue(), Under.blue()));
}

// NOTE: Qt's own palette where no theme gives one (QPlatformTheme's default palette, the same
// in every Qt 6 release so far); a platform theme that gives none, as Qt 6.4's GTK theme on a
// light GTK theme, leaves this one in place too.
constexpr std::pair<QPalette::ColorRole, QRgb> genericColors[] = {
    {QPalette::WindowText, 0x000000},  {QPalette::Button, 0xefefef},
    {QPalette::Light, 0xffffff},       {QPalette::Midlight, 0xcacaca},
    {QPalette::Dark, 0x9f9f9f},        {QPalette::Mid, 0xb8b8b8},
    {QPalette::Text, 0x000000},        {QPalette::Base, 0xffffff},
    {QPalette::Window, 0xefefef},      {QPalette::Shadow, 0x767676},
    {QPalette::Highlight, 0x308cc6},   {QPalette::HighlightedText, 0xffffff},
    {QPalette::ToolTipBase, 0xffffdc}, {QPalette::ToolTipText, 0x000000},
    {QPalette::ButtonText, 0x000000},  {QPalette::AlternateBase, 0xf7f7f7},
};

} // namespace

bool IsQtGenericPalette(const QPalette& Palette) {
    for (const auto& [role, rgb] : genericColors) {
        if ((Palette.color(QPalette::Active, role).rgb() & 0xFFFFFF) != rgb)
            return false;
    }
    return true;
}

std::optional<TQtSystemColors> SystemColorsOf(const QPalette& Palette) {
    if (IsQtGenericPalette(Palette))
        return std::nullopt;
    auto active = [&](QPalette::ColorRole Role) {
        return colorRefOf(Palette.color(QPalette::Active, Role));
    };
    const QColor base = Palette.color(QPalette::Active, QPalette::Base);
    const QColor disabledText = Palette.color(QPalette::Disabled, QPalette::Text);
    const TColorRef grayText =
        WithContrast(colorRefOf(over(disabledText, base)), colorRefOf(base), TextContrast);
    // Qt derives the shadows from the button colour, which on a black face leaves them black:
    // frames, the popups' borders and the bevels' dark sides keep 3 : 1 against the face.
    const TColorRef face = active(QPalette::Button);
    auto edge = [&](QPalette::ColorRole Role) {
        return WithContrast(active(Role), face, GraphicContrast);
    };
    return TQtSystemColors{
        active(QPalette::Midlight),        // scroll bar
        active(QPalette::Window),          // background
        active(QPalette::Highlight),       // active caption
        active(QPalette::Mid),             // inactive caption
        active(QPalette::Window),          // menu
        active(QPalette::Base),            // window
        edge(QPalette::Shadow),            // window frame
        active(QPalette::WindowText),      // menu text
        active(QPalette::Text),            // window text
        active(QPalette::HighlightedText), // caption text
        active(QPalette::Mid),             // active border
        active(QPalette::Window),          // inactive border
        active(QPalette::Dark),            // app workspace
        active(QPalette::Highlight),       // highlight
        active(QPalette::HighlightedText), // highlight text
        active(QPalette::Button),          // button face
        edge(QPalette::Dark),              // button shadow
        grayText,                          // grey text
        active(QPalette::ButtonText),      // button text
        active(QPalette::WindowText),      // inactive caption text
        active(QPalette::Light),           // button highlight
        edge(QPalette::Shadow),            // 3D dark shadow
        active(QPalette::Midlight),        // 3D light
        active(QPalette::ToolTipText),     // info text
        active(QPalette::ToolTipBase),     // info background
    };
}
