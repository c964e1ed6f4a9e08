/*
 * Prepares the help window, sets its fonts and remembers its place. CustomizeHelp must follow the
 * constructor: it stops at the first failed check with StartError set, which the caller tests
 * before showing the window, and otherwise applies fonts and pictures and fills the lists.
 * StatusLabel's font doubles as the record of the current one: each change copies it, alters one
 * property and hands it to all navigation controls.
 */
#include "help/LumidexViewer.h"

#include "help/HtmlView.h"
#include "help/LumidexGlobals.h"
#include "help/TopicList.h"
#include "resources/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kSmallestFontSize = 9;
constexpr int kLargestFontSize = 16;

bool FontCheck(const QString& name)
{
    return QFontDatabase::families().contains(name, Qt::CaseInsensitive);
}

QPixmap Transparent(QPixmap picture)
{
    MarkTransparent(picture);
    return picture;
}

} // namespace

LumidexViewer::LumidexViewer(const HelpSettings& settings)
    : Window("LumidexViewer", Qt::Window, nullptr), HelpSettings(settings)
{
    setWindowTitle("Help");
    CreateControls();
    auto* closeKeys = new QShortcut(this);
    closeKeys->setKeys({Qt::CTRL | Qt::Key_W, Qt::CTRL | Qt::SHIFT | Qt::Key_W});
    connect(closeKeys, &QShortcut::activated, this, &QWidget::close);
}

void LumidexViewer::CloseExisting()
{
    if (LumidexViewer* viewer = Existing())
        viewer->close();
}

void LumidexViewer::CustomizeHelp()
{
    StartError = false;
    if (!LumidexGlobals.LXViewerStatus(HtmlView::kIsAvailable)) {
        FailToStart("The GtkHTML library required by the HTML Help Viewer is not installed.");
        return;
    }
    if (!QFileInfo(HelpFolder).isDir()) {
        // cleanPath drops the trailing "/", without which fileName() would be empty: "/app/Help/"
        // gives "Help".
        FailToStart("The \"" + QFileInfo(QDir::cleanPath(HelpFolder)).fileName() +
                    "\" folder is missing! This folder must remain in the same directory as the application.");
        return;
    }

    // This place lasts only with the engine's AutoSet; otherwise the engine sets the stored
    // geometry before showing the window.
    CentreOnScreen();
    SetFontName(FontName);
    SetFontSize(FontSize);
    ConfigureGraphics();
    BtnPrint->setVisible(ShowPrintButton);
    BtnPrint->setEnabled(ShowPrintButton);
    LoadTOC();
    ListIndex();
}

void LumidexViewer::FailToStart(const QString& explanation)
{
    LumidexGlobals.LXError(explanation);
    StartError = true;
}

void LumidexViewer::Event_Close()
{
    StoreGeometry();
    LumidexGlobals.LXClosed();
}

void LumidexViewer::changeEvent(QEvent* event)
{
    // The event comes on gaining and on losing activation; only the loss stores the place.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        StoreGeometry();
    Window::changeEvent(event);
}

void LumidexViewer::StoreGeometry()
{
    // A window that failed to start was never given the last one's place.
    if (isVisible())
        LumidexGlobals.SetHelpGeometry(geometry());
}

void LumidexViewer::SetFontName(const QString& name)
{
    QFont font = StatusLabel->font();
    // Tries the wanted font, then AltFont, then the application's own, which needs no check.
    font.setFamily(FontCheck(name) ? name : FontCheck(AltFont) ? AltFont : QApplication::font().family());
    SetNavigationFont(font);
}

void LumidexViewer::SetFontSize(int size)
{
    QFont font = StatusLabel->font();
    // A size outside 9 to 16 becomes the default, not the nearest limit: 20 gives 11.
    font.setPixelSize(size >= kSmallestFontSize && size <= kLargestFontSize ? size : kDefaultFontSize);
    SetNavigationFont(font);
}

void LumidexViewer::StepFontSize(int step)
{
    // Clamped here because SetFontSize would turn 17 into 11, making a step up from 16 shrink the
    // text. pixelSize() is -1 for a font sized in points, so SetFontSize must have run before;
    // CustomizeHelp does that.
    SetFontSize(std::clamp(StatusLabel->font().pixelSize() + step, kSmallestFontSize, kLargestFontSize));
}

void LumidexViewer::SetNavigationFont(const QFont& font)
{
    // StatusLabel must stay in this list, since the font methods read the current font back from
    // it.
    for (QWidget* control : QWidgetList{HelpList, IndexList, SearchList, StatusLabel, IndexField, SearchField})
        control->setFont(font);
}

void LumidexViewer::ConfigureGraphics()
{
    VertGrabber->setPixmap(Transparent(grabber()));
    SearchBtn->setIcon(Transparent(navfind()));
    // These are the window's own copies of the settings' pictures, so the engine's stay unmarked.
    for (QPixmap* picture : {&IconCategory, &IconCategoryOpen, &IconPage})
        MarkTransparent(*picture);
}
