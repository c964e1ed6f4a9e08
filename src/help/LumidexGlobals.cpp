/*
 * Reports the help's errors with a beep, then a warning; viewer errors carry their number, as in
 * "HTMLViewer.Error (2): " before the text.
 */
#include "help/LumidexGlobals.h"

#include "platform/Desktop.h"

namespace {

void BeepAndWarn(const QString& message, const QString& explanation)
{
    TheDesktop().Beep();
    TheDesktop().Warn(message, explanation);
}

} // namespace

void LumidexState::LXError(const QString& explanation)
{
    BeepAndWarn("The Help System encounted a problem.", explanation);
}

void LumidexState::LXViewerError(int code, const QString& text)
{
    BeepAndWarn("The Help System's HTML Viewer encounted a problem.",
                "HTMLViewer.Error (" + QString::number(code) + "): " + text);
}
