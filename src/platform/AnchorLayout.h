// AnchorLayout: controls at designed positions, each keeping its distance to chosen edges of the window.
#pragma once

#include <QLayout>

#include <vector>

inline constexpr Qt::Edges kTopLeft = Qt::TopEdge | Qt::LeftEdge;
inline constexpr Qt::Edges kTopRight = Qt::TopEdge | Qt::RightEdge;
inline constexpr Qt::Edges kBottomLeft = Qt::BottomEdge | Qt::LeftEdge;
inline constexpr Qt::Edges kBottomRight = Qt::BottomEdge | Qt::RightEdge;
inline constexpr Qt::Edges kAllEdges = kTopLeft | kBottomRight;

class AnchorLayout : public QLayout {
public:
    // `design` is the owner's own place as designed. It and all places are in window coordinates.
    AnchorLayout(QWidget* owner, QRect design);
    // For a whole window, which gets this size.
    AnchorLayout(QWidget* window, QSize size);
    ~AnchorLayout() override;

    // A control anchored to opposite edges stretches.
    template <class Control>
    Control* Place(Control* control, QRect place, Qt::Edges anchors = kTopLeft)
    {
        addWidget(control);
        m_entries.back().place = place;
        m_entries.back().anchors = anchors;
        return control;
    }

    // Gives a control another designed place, at once.
    void Move(const QWidget* control, QRect place);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override { return m_design.size(); }
    void setGeometry(const QRect& area) override;

private:
    struct Entry {
        QLayoutItem* item;
        QRect place;
        Qt::Edges anchors;
    };

    QRect m_design;
    std::vector<Entry> m_entries;
};
