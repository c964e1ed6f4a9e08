#include "dialogs/MyMsgBoxWin.h"

#include "platform/AnchorLayout.h"
#include "platform/Widgets.h"

MyMsgBoxWin::MyMsgBoxWin() : Sheet("MyMsgBoxWin"), MyMsgBoxText(Paragraph("MyMsgBoxText", QFont::Bold))
{
    auto* layout = new AnchorLayout(this, QSize(382, 137));
    layout->Place(IconCanvas(), {20, 20, 48, 48});
    layout->Place(MyMsgBoxText, {88, 20, 266, 76});
    layout->Place(PushButton("PushButton1", "OK", this, &MyMsgBoxWin::PushButton1_Action),
                  {274, 98, 80, kPushButtonHeight});
}

void MyMsgBox(const QString& message)
{
    MyMsgBoxWin* window = MyMsgBoxWin::Instance();
    window->MyMsgBoxText->setText(message);
    window->Show();
}
