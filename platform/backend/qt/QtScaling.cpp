#include "platform/backend/qt/QtScaling.h"

#include <QGuiApplication>

void FollowDesktopScale() {
    // Rounded, 1.5 would be drawn at 2 or at 1: forms too big for the screen or too small to
    // read. Lines and edges stay crisp at a fractional scale as the painter draws them unsmoothed
    // on whole device pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}
