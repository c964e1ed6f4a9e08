// DocumentWindow: the base of the windows that show an RTF document, with a wheel over the text area until it is read.
#pragma once

#include "platform/Window.h"

#include <optional>

class AnchorLayout;
class RtfEditField;

// The licence's file in the help folder.
inline const QString kLicenseFile = "License.rtf";

class DocumentWindow : public Window {
protected:
    // The text area gets the name `viewName`, and stretches with the window.
    DocumentWindow(const QString& name, QSize size, const QString& viewName, QRect viewPlace,
                   QWidget* parent = MainWindow());

    AnchorLayout& Layout() const { return *m_layout; }

    // Shows the window and reads the document into it. Events are handled first, so the window may be gone afterwards.
    void Display(const QByteArray& rtf);
    void HideWheel() { ProgressWheel1->hide(); }

    // A file of the help folder; nothing if it is missing or unreadable, and empty if it isn't RTF.
    static std::optional<QByteArray> ReadHelpDocument(const QString& fileName);
    static QString FileNotFoundText(const QString& fileName);

private:
    AnchorLayout* const m_layout;
    RtfEditField* const m_view;
    QWidget* const ProgressWheel1;
};
