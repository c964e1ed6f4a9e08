#include "dialogs/Sheet.h"

#include "platform/Widgets.h"
#include "resources/Pictures.h"

#include <QKeyEvent>

Sheet::Sheet(const QString& name) : Window(name, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setMinimumSize(64, 64);
}

QLabel* Sheet::IconCanvas()
{
    QLabel* canvas = PlainLabel("Canvas1");
    canvas->setPixmap(icon48());
    return canvas;
}

QLabel* Sheet::Paragraph(const QString& name, QFont::Weight weight, std::optional<int> pixelSize)
{
    QLabel* label = PlainLabel(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = label->font();
    font.setWeight(weight);
    if (pixelSize)
        font.setPixelSize(*pixelSize);
    label->setFont(font);
    return label;
}

void Sheet::Event_Open()
{
    CentreOnMainWindow();
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        Window::keyPressEvent(event);
}
