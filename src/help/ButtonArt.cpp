/*
 * Paints the help window's drawn buttons in layers: a flat face, then pictures and one-pixel edge
 * lines over it. The constructor takes two bevel colours from the palette and derives two shades
 * from them; the drawing methods only read these, so a changed palette needs a new object. Each
 * drawing takes its size from painter.window().
 */
#include "help/ButtonArt.h"

#include "platform/AnchorLayout.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int kLightShadeStep = 50;
constexpr int kDarkShadeStep = 40;
constexpr int kListButtonFaceStep = 20;
constexpr QColor kGleam(240, 255, 255, 15);
constexpr QPoint kTabPictureOffset(10, 8);
constexpr QRect kListPictureArea(0, 0, 15, 16);

// Each channel stops at 0: (30, 60, 200) less 50 gives (0, 10, 150). The result is opaque, since
// alpha isn't carried over.
QColor Darker(const QColor& colour, int step)
{
    const auto less = [step](int channel) { return std::max(0, channel - step); };
    return {less(colour.red()), less(colour.green()), less(colour.blue())};
}

// Darkens only if every channel can give the full step, because a channel stopped at 0 would shift
// the hue. (160, 160, 160) becomes (120, 120, 120), but (200, 39, 90) stays as it is.
QColor DarkShadeOf(const QColor& bevel)
{
    const bool lightEnough = std::min({bevel.red(), bevel.green(), bevel.blue()}) >= kDarkShadeStep;
    return lightEnough ? Darker(bevel, kDarkShadeStep) : bevel;
}

// QRect's right() and bottom() are the last column and row inside the area, so the lines stay
// within it.
void DrawEdges(QPainter& painter, const QRect& area, const QColor& colour, Qt::Edges edges)
{
    if (edges & Qt::LeftEdge)
        painter.fillRect(area.left(), area.top(), 1, area.height(), colour);
    if (edges & Qt::TopEdge)
        painter.fillRect(area.left(), area.top(), area.width(), 1, colour);
    if (edges & Qt::RightEdge)
        painter.fillRect(area.right(), area.top(), 1, area.height(), colour);
    if (edges & Qt::BottomEdge)
        painter.fillRect(area.left(), area.bottom(), area.width(), 1, colour);
}

} // namespace

// The shades read the bevel colours, so the header must keep declaring the bevels first: members
// are initialised in the order of declaration.
ButtonArt::ButtonArt(const QPalette& palette)
    : LightBevelColor(palette.color(QPalette::Light)), DarkBevelColor(palette.color(QPalette::Mid)),
      LightShade(Darker(LightBevelColor, kLightShadeStep)), DarkShade(DarkShadeOf(DarkBevelColor))
{
}

void ButtonArt::DrawStrip(QPainter& painter) const
{
    painter.fillRect(painter.window(), DarkBevelColor);
}

void ButtonArt::DrawToolbar(QPainter& painter) const
{
    DrawStrip(painter);
    DrawEdges(painter, painter.window(), DarkShade, kBottomLeft);
}

void ButtonArt::DrawToolButton(QPainter& painter, const QPixmap& picture, QPoint offset, bool framed) const
{
    DrawStrip(painter);
    painter.drawPixmap(offset, picture);
    if (framed)
        DrawEdges(painter, painter.window(), LightShade, kAllEdges);
}

void ButtonArt::DrawTab(QPainter& painter, const QPixmap& picture, bool selected, bool leftEdge) const
{
    // A selected tab keeps the background it is drawn on, and below it gets no bottom line either.
    if (!selected)
        painter.fillRect(painter.window(), LightShade);
    Qt::Edges edges = kTopRight;
    edges.setFlag(Qt::LeftEdge, leftEdge).setFlag(Qt::BottomEdge, !selected);
    DrawEdges(painter, painter.window(), DarkShade, edges);
    painter.drawPixmap(kTabPictureOffset, picture);
}

void ButtonArt::DrawListButton(QPainter& painter, const QPixmap& picture, Segment segment) const
{
    const QRect area = painter.window();
    const bool left = segment == Segment::Left;
    painter.fillRect(area, Darker(LightBevelColor, kListButtonFaceStep));
    painter.drawPixmap(QPoint(1, 1), picture, kListPictureArea);
    DrawEdges(painter, area, DarkBevelColor, left ? kTopLeft : Qt::TopEdge);
    DrawEdges(painter, area, DarkShade, left ? Qt::BottomEdge : kBottomLeft | Qt::RightEdge);
    // Lies just inside the edge lines. The left half has no line on its right, so its gleam runs
    // to the last column: in an area 20 wide it covers columns 1 to 19, in the right half 1 to 18.
    DrawEdges(painter, area.adjusted(1, 1, left ? 0 : -1, -1), kGleam, kTopLeft);
}
