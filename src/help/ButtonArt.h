// ButtonArt: how the help window draws its toolbar, its tabs and its list buttons. Each drawing fills the painter's
// whole widget.
#pragma once

#include <QColor>
#include <QPixmap>

class QPainter;
class QPalette;

struct ButtonArt {
    // The halves of a pair of list buttons.
    enum class Segment { Left, Right };

    explicit ButtonArt(const QPalette& palette);

    void DrawStrip(QPainter& painter) const;
    void DrawToolbar(QPainter& painter) const;
    void DrawToolButton(QPainter& painter, const QPixmap& picture, QPoint offset, bool framed) const;
    void DrawTab(QPainter& painter, const QPixmap& picture, bool selected, bool leftEdge) const;
    void DrawListButton(QPainter& painter, const QPixmap& picture, Segment segment) const;

    QColor LightBevelColor;
    QColor DarkBevelColor;
    // The hover frame and the face of a tab that is not selected.
    QColor LightShade;
    // Edge lines.
    QColor DarkShade;
};
