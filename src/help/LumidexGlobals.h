// LumidexGlobals: the help engine, the help window's last place, the help's error dialogs and its hooks.
#pragma once

#include "help/LumidexEngine.h"

#include <QRect>

#include <memory>

struct LumidexState {
    // Both beep, and return when the user has dismissed the dialog.
    void LXError(const QString& explanation);
    void LXViewerError(int code, const QString& text);

    // Hooks for the program that hosts the help. This one has nothing to add to them.
    bool LXViewerStatus(bool available) { return available; }
    void LXClosed() {}
    void LXPrint() {}

    QRect HelpGeometry() const { return {LXHelpLeft, LXHelpTop, LXHelpWidth, LXHelpHeight}; }
    void SetHelpGeometry(const QRect& place) { place.getRect(&LXHelpLeft, &LXHelpTop, &LXHelpWidth, &LXHelpHeight); }

    // There from start-up on.
    std::unique_ptr<LumidexEngine> Lumidex;

    int LXHelpLeft = 0;
    int LXHelpTop = 0;
    int LXHelpWidth = 0;
    int LXHelpHeight = 0;
};

inline LumidexState LumidexGlobals;
