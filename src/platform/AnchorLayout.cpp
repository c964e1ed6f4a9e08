#include "platform/AnchorLayout.h"

#include <QWidget>

AnchorLayout::AnchorLayout(QWidget* owner, QRect design) : QLayout(owner), m_design(design)
{
    setContentsMargins({});
    setSizeConstraint(SetNoConstraint);
}

AnchorLayout::AnchorLayout(QWidget* window, QSize size) : AnchorLayout(window, QRect({0, 0}, size))
{
    window->resize(size);
}

AnchorLayout::~AnchorLayout()
{
    for (const Entry& entry : m_entries)
        delete entry.item;
}

void AnchorLayout::Move(const QWidget* control, QRect place)
{
    m_entries.at(indexOf(control)).place = place;
    setGeometry(geometry());
}

void AnchorLayout::addItem(QLayoutItem* item)
{
    m_entries.push_back({item, {}, kTopLeft});
}

int AnchorLayout::count() const
{
    return static_cast<int>(m_entries.size());
}

QLayoutItem* AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries[index].item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index)
{
    QLayoutItem* item = itemAt(index);
    if (item)
        m_entries.erase(m_entries.begin() + index);
    return item;
}

void AnchorLayout::setGeometry(const QRect& area)
{
    QLayout::setGeometry(area);
    // A group box lays out within its frame and title, but places are measured from its corner.
    const QSize growth = parentWidget()->size() - m_design.size();
    for (const auto& [item, place, anchors] : m_entries) {
        const int wider = anchors & Qt::RightEdge ? growth.width() : 0;
        const int taller = anchors & Qt::BottomEdge ? growth.height() : 0;
        const QRect moved =
            place.translated(-m_design.topLeft())
                .adjusted(anchors & Qt::LeftEdge ? 0 : wider, anchors & Qt::TopEdge ? 0 : taller, wider, taller);
        item->widget()->setGeometry(QRect(moved.topLeft(), moved.size().expandedTo({0, 0})));
    }
}
