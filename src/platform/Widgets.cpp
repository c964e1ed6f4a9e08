#include "platform/Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <limits>

namespace {

constexpr int kDesignFontPixels = 12;

class EventHook : public QObject {
public:
    EventHook(QObject& target, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(&target), m_type(type), m_handler(std::move(handler))
    {
        target.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == m_type && m_handler(*event); }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent&)> m_handler;
};

} // namespace

QLabel* PlainLabel(const QString& name, const QString& text)
{
    auto* label = Named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString LiteralCaption(QString text)
{
    return text.replace('&', "&&");
}

QLineEdit* UnlimitedField(const QString& name)
{
    auto* field = Named<QLineEdit>(name);
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

void SetPushButtonHeights(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->window() == &window)
            button->setFixedHeight(kPushButtonHeight);
}

void UseDesignFontSize()
{
    QFont font = QApplication::font();
    font.setPixelSize(kDesignFontPixels);
    QApplication::setFont(font);
}

void UsePaperColours(QWidget& textArea)
{
    QPalette colours = textArea.palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
    textArea.setPalette(colours);
}

void KeepSelectionUnderMenu(QWidget& textArea)
{
    OnEvent(textArea, QEvent::FocusOut,
            [](QEvent& event) { return static_cast<QFocusEvent&>(event).reason() == Qt::PopupFocusReason; });
}

void AppendToLog(QPlainTextEdit& log, const QString& text)
{
    QTextCursor end(log.document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    log.verticalScrollBar()->setValue(log.verticalScrollBar()->maximum());
}

void OnEvent(QObject& target, QEvent::Type type, std::function<bool(QEvent&)> handler)
{
    new EventHook(target, type, std::move(handler));
}

void OnKeyDown(QWidget& control, std::function<bool(const QKeyEvent&)> handler)
{
    OnEvent(control, QEvent::KeyPress,
            [handler = std::move(handler)](QEvent& event) { return handler(static_cast<QKeyEvent&>(event)); });
}

void OnLostFocus(QLineEdit& field, std::function<void()> handler)
{
    OnEvent(field, QEvent::FocusOut, [&field, handler = std::move(handler)](QEvent& event) {
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
        if (!field.isModified() || (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason))
            handler();
        return false;
    });
}

bool IsReturnKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}
