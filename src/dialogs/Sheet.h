// Sheet: the base of the small windows that tell or ask something, over the main window.
#pragma once

#include "platform/Window.h"

#include <optional>

class QLabel;

class Sheet : public Window {
protected:
    explicit Sheet(const QString& name);

    // Controls for the sheet to place.
    static QLabel* IconCanvas();
    static QLabel* Paragraph(const QString& name, QFont::Weight weight, std::optional<int> pixelSize = {});

    void Event_Open() override;
    // Escape closes the sheet.
    void keyPressEvent(QKeyEvent* event) override;
};
