// ScreenReader: what other programs show, read over the desktop's accessibility bus (AT-SPI).
#pragma once

#include <QDBusConnection>
#include <QRect>

class QDBusMessage;

class ScreenReader {
public:
    struct Control {
        QString name; // A caption, a label's text or a window's title.
        QString text; // What a field holds.
        QRect place;  // on the screen
        bool enabled;
    };

    // Throws if that session has no accessibility bus.
    explicit ScreenReader(const QString& sessionBusAddress);
    ~ScreenReader();

    // Each control that is showing, before the controls inside it.
    QList<Control> Controls() const;

private:
    struct Node {
        QString service;
        QString path;
    };

    QVariant Ask(const Node& node, const QString& interface, const QString& method,
                 const QVariantList& arguments = {}) const;
    QList<Node> ChildrenOf(const Node& node) const;
    void Collect(const Node& node, QList<Control>& controls) const;

    QDBusConnection m_bus;
};
