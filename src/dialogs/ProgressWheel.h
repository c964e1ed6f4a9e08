// ProgressWheel: a busy indicator for a white ground. It turns while it is visible.
#pragma once

#include "platform/Timer.h"

#include <QWidget>

class ProgressWheel : public QWidget {
public:
    explicit ProgressWheel(QWidget* parent);

protected:
    void showEvent(QShowEvent*) override { m_timer.StartRepeating(); }
    void hideEvent(QHideEvent*) override { m_timer.Stop(); }
    void paintEvent(QPaintEvent*) override;

private:
    Timer m_timer{80ms};
    int m_firstSpoke = 0;
};
