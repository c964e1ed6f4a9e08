// What the program asks of the desktop: message boxes, file dialogs, the beep and the browser.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Reach it through TheDesktop(); tests replace it through Seam<Desktop>.
class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal box with an OK button. Both texts are plain text.
    virtual void MsgBox(const QString& message, const QString& explanation);
    void MsgBox(const QString& message) { MsgBox(message, {}); }
    // The same with a caution icon, and not tied to the main window.
    virtual void Warn(const QString& message, const QString& explanation);
    // A question box with Cancel and a button captioned `action`. True if the user pressed that one.
    virtual bool Offer(const QString& message, const QString& explanation, const QString& action);

    virtual void Beep();
    virtual void ShowURL(const QUrl& url);

    // Each gives nothing when the user cancels. `filter` is a name filter such as "Text (*.txt)".
    virtual std::optional<QString> ChooseFileToOpen(const QString& title, const QString& folder, const QString& filter);
    virtual std::optional<QString> ChooseFileToSave(const QString& title, const QString& suggestedPath,
                                                    const QString& filter);
    virtual std::optional<QString> ChooseFolder(const QString& title, const QString& folder);
};

Desktop& TheDesktop();
