/*
 * Turns the layer's drawing calls into QPainter calls. Horizontal and vertical lines become plain
 * fills, so their pixels do not depend on pen rules; only slanted lines use a pen. Text takes its
 * QFont from the shared font cache. Empty rectangles, empty texts and images with too few pixels
 * draw nothing.
 */
#include "platform/backend/qt/TQtPainter.h"

#include "platform/backend/qt/TQtFontCache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor QtColor(TColorRef Color) {
    return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                  static_cast<int>((Color >> 16) & 0xFF));
}

void TQtPainter::SetClipRect(const TRect& R) {
    FPainter.setClipRect(QtRect(R), Qt::ReplaceClip);
}

void TQtPainter::FillRect(const TRect& R, TColorRef Color) {
    if (IsRectEmpty(R))
        return;
    FPainter.fillRect(QtRect(R), QtColor(Color));
}

void TQtPainter::DrawLine(TPoint From, TPoint To, TColorRef Color, int Width) {
    if (From == To)
        return;
    const int width = std::max(1, Width);
    // The odd pixel of an even width goes below or to the right: width 4 at Y 10 gives 1 here and
    // fills rows 9 to 12.
    const int before = (width - 1) / 2;
    // Horizontal and vertical lines, the grid's and the bevels', are exact pixel runs that end
    // before To, as LineTo draws them.
    if (From.Y == To.Y) {
        // Drawn leftwards, the run still holds From and leaves out To: from 10 to 4, left is 5 and
        // right is 11, which fills 5 to 10.
        const int left = From.X < To.X ? From.X : To.X + 1;
        const int right = From.X < To.X ? To.X : From.X + 1;
        FPainter.fillRect(QRect(left, From.Y - before, right - left, width), QtColor(Color));
        return;
    }
    if (From.X == To.X) {
        const int top = From.Y < To.Y ? From.Y : To.Y + 1;
        const int bottom = From.Y < To.Y ? To.Y : From.Y + 1;
        FPainter.fillRect(QRect(From.X - before, top, width, bottom - top), QtColor(Color));
        return;
    }
    // A flat cap leaves out the last pixel.
    QPen pen(QtColor(Color));
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
    pen.setWidth(width == 1 ? 0 : width);
    pen.setCapStyle(Qt::FlatCap);
    FPainter.save();
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.setPen(pen);
    FPainter.drawLine(From.X, From.Y, To.X, To.Y);
    FPainter.restore();
}

void TQtPainter::DrawText(int X, int Y, const String& Text, const TBackendFont& Font,
                          TColorRef Color) {
    if (Text.empty())
        return;
    const QFont& font = FFonts.FontOf(Font);
    FPainter.setFont(font);
    FPainter.setPen(QtColor(Color));
    const QFontMetrics metrics(font);
    // Y is the top of the text, while Qt draws from the baseline, hence the ascent.
    FPainter.drawText(QPoint(X, Y + metrics.ascent()), QString::fromStdString(Text));
}

void TQtPainter::DrawImage(const TRect& Dest, const TBackendImage& Image) {
    if (IsRectEmpty(Dest) || Image.Width <= 0 || Image.Height <= 0 ||
        Image.Pixels.size() < static_cast<std::size_t>(Image.Width) * Image.Height)
        return;
    // Pixels are 0xAARRGGBB words, which is QImage's ARGB32 layout on every byte order.
    const QImage image(reinterpret_cast<const uchar*>(Image.Pixels.data()), Image.Width,
                       Image.Height, Image.Width * 4, QImage::Format_ARGB32);
    FPainter.drawImage(QtRect(Dest), image);
}
