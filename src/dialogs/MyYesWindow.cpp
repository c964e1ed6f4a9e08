#include "dialogs/MyYesWindow.h"

#include "platform/AnchorLayout.h"
#include "platform/Widgets.h"

#include <QEvent>
#include <QGroupBox>

MyYesWindow::MyYesWindow()
    : Sheet("MyYesWindow"), LabelText(Paragraph("LabelText", QFont::Bold, 14)),
      LabelText2(Paragraph("LabelText2", QFont::Normal)),
      CancelButton(PushButton("CancelButton", "Cancel", this, &MyYesWindow::CancelButton_Action))
{
    auto* layout = new AnchorLayout(this, QSize(509, 195));
    const QRect frame(7, 24, 495, 121);
    auto* framed = new AnchorLayout(layout->Place(Named<QGroupBox>("GroupBox1"), frame), frame);
    framed->Place(LabelText2, {80, 89, 410, 48});
    framed->Place(LabelText, {80, 39, 410, 48});
    framed->Place(IconCanvas(), {14, 39, 48, 48});
    layout->Place(PushButton("YesButton", "Yes", this, &MyYesWindow::YesButton_Action),
                  {318, 157, 80, kPushButtonHeight}, kBottomLeft);
    layout->Place(CancelButton, {410, 157, 80, kPushButtonHeight}, kBottomLeft);
    CancelButton->setFocus();
}

bool MyYesWindow::Ask(const QString& headline, const QString& detail)
{
    MyYesWindow* window = Instance();
    window->LabelText->setText(headline);
    window->LabelText2->setText(detail);

    bool yes = false;
    const QObject listener;
    connect(window, &MyYesWindow::AnsweredYes, &listener, [&yes] { yes = true; });
    window->ShowModal();
    return yes;
}

void MyYesWindow::YesButton_Action()
{
    emit AnsweredYes();
    close();
}

void MyYesWindow::Event_Activate()
{
    CancelButton->setFocus();
}

void MyYesWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    Sheet::changeEvent(event);
}
