/*
 * Flattens the tree of accessible objects that running programs publish over D-Bus into a list of
 * controls. The constructor asks the session bus for the address of the separate accessibility bus
 * and connects to that. Controls() starts at the registry's root, whose children are programs, and
 * Collect() descends from each of their windows. Every query of the tree goes through Ask(), so a
 * control that vanishes during the walk gives empty values, not an error.
 */
#include "e2e/ScreenReader.h"

#include <QDBusArgument>
#include <QDBusMessage>

#include <stdexcept>

namespace {

const QString kSessionBus = "session";
const QString kAccessibilityBus = "accessibility";
const QString kAccessible = "org.a11y.atspi.Accessible";

// Bit positions in the first of the 32-bit words that GetState returns.
constexpr uint kEnabledState = 1U << 8;
constexpr uint kShowingState = 1U << 25;
constexpr uint kScreenCoordinates = 0;

QString AccessibilityBusAddress(const QString& sessionBusAddress)
{
    const auto request = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    const QDBusMessage reply = QDBusConnection::connectToBus(sessionBusAddress, kSessionBus).call(request);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error("no accessibility bus; it needs the package at-spi2-core");
    return reply.arguments().first().toString();
}

} // namespace

ScreenReader::ScreenReader(const QString& sessionBusAddress)
    : m_bus(QDBusConnection::connectToBus(AccessibilityBusAddress(sessionBusAddress), kAccessibilityBus))
{
}

ScreenReader::~ScreenReader()
{
    // Qt keeps named connections for the whole process. Left in place, they would be handed to the
    // next ScreenReader under the same names, although its buses have other addresses.
    QDBusConnection::disconnectFromBus(kAccessibilityBus);
    QDBusConnection::disconnectFromBus(kSessionBus);
}

QList<ScreenReader::Control> ScreenReader::Controls() const
{
    QList<Control> controls;
    for (const Node& program : ChildrenOf({"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"}))
        for (const Node& window : ChildrenOf(program))
            Collect(window, controls);
    return controls;
}

// Nothing if the control has gone in the meantime.
QVariant ScreenReader::Ask(const Node& node, const QString& interface, const QString& method,
                           const QVariantList& arguments) const
{
    auto request = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    request.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(request);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

QList<ScreenReader::Node> ScreenReader::ChildrenOf(const Node& node) const
{
    const QVariant reply = Ask(node, kAccessible, "GetChildren");
    if (!reply.isValid())
        return {};

    QList<Node> children;
    const auto list = reply.value<QDBusArgument>();
    // Each element is a structure of bus name and object path. The loop's step closes the
    // structure that the body opened, so the two must stay paired.
    for (list.beginArray(); !list.atEnd(); list.endStructure()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        children.append({service, path.path()});
    }
    list.endArray();
    return children;
}

void ScreenReader::Collect(const Node& node, QList<Control>& controls) const
{
    // A control that gave no answer has an empty list here; value(0) then makes its state 0, which
    // counts as not showing.
    const uint state = qdbus_cast<QList<uint>>(Ask(node, kAccessible, "GetState")).value(0);
    // Returning here also skips everything inside a hidden control.
    if (!(state & kShowingState))
        return;

    const QVariant name = Ask(node, "org.freedesktop.DBus.Properties", "Get", {kAccessible, "Name"});
    // Only objects that offer the Text interface are asked for text; the range 0 to -1 means all
    // of it.
    const bool hasText = Ask(node, kAccessible, "GetInterfaces").toStringList().contains("org.a11y.atspi.Text");
    controls.append({
        .name = name.value<QDBusVariant>().variant().toString(),
        .text = hasText ? Ask(node, "org.a11y.atspi.Text", "GetText", {0, -1}).toString() : QString(),
        .place = qdbus_cast<QRect>(Ask(node, "org.a11y.atspi.Component", "GetExtents", {kScreenCoordinates})),
        .enabled = (state & kEnabledState) != 0,
    });
    for (const Node& child : ChildrenOf(node))
        Collect(child, controls);
}
