#include "dialogs/ProgressWheel.h"

#include <QPainter>

namespace {

constexpr int kSpokes = 12;

} // namespace

ProgressWheel::ProgressWheel(QWidget* parent) : QWidget(parent)
{
    setAccessibleName("Loading");
    setFixedSize(32, 32);
    connect(&m_timer, &Timer::Action, this, [this] {
        m_firstSpoke = (m_firstSpoke + 1) % kSpokes;
        update();
    });
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.rotate(m_firstSpoke * 360.0 / kSpokes);
    for (int spoke = 1; spoke <= kSpokes; ++spoke) {
        painter.setPen(QPen(QColor(0, 0, 0, 200 * spoke / kSpokes), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(0, -8, 0, -14);
        painter.rotate(360.0 / kSpokes);
    }
}
