#include "dialogs/DocumentWindow.h"

#include "dialogs/ProgressWheel.h"
#include "platform/AnchorLayout.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "rtf/RtfEditField.h"
#include "state/Globals.h"

DocumentWindow::DocumentWindow(const QString& name, QSize size, const QString& viewName, QRect viewPlace,
                               QWidget* parent)
    : Window(name, Qt::Window, parent), m_layout(new AnchorLayout(this, size)),
      m_view(m_layout->Place(Named<RtfEditField>(viewName), viewPlace, kAllEdges)),
      ProgressWheel1(Named<ProgressWheel>("ProgressWheel1", m_view))
{
    setMinimumSize(64, 64);
    m_view->setAccessibleName("Document");
    m_view->setFocus();
    ProgressWheel1->move((viewPlace.width() - ProgressWheel1->width()) / 2,
                         (viewPlace.height() - ProgressWheel1->height()) / 2);
}

void DocumentWindow::Display(const QByteArray& rtf)
{
    const QPointer<DocumentWindow> self(this);
    ProgressWheel1->show();
    Show();
    DoEvents();
    if (!self)
        return;
    m_view->ReadDocument(rtf);
    HideWheel();
}

std::optional<QByteArray> DocumentWindow::ReadHelpDocument(const QString& fileName)
{
    auto content = ReadWholeFile(Globals.appHelpFolder + fileName);
    if (content && !StartsWithText(*content, "{\\rtf"))
        content->clear();
    return content;
}

QString DocumentWindow::FileNotFoundText(const QString& fileName)
{
    return "ERROR: File not found! (" + fileName + ')';
}
