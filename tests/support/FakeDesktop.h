// FakeDesktop: records what the program shows and answers its file dialogs. It is the desktop while it lives.
#pragma once

#include "platform/Desktop.h"
#include "platform/Seam.h"

#include <QStringList>

class FakeDesktop : public Desktop {
public:
    QStringList messages; // A message and its explanation are joined by a line end.
    bool acceptsOffers = false;
    int beeps = 0;
    QList<QUrl> urls;
    bool browserStarts = true; // Whether a browser or mail program opens them.

    bool escapeDown = false; // Whether the user holds Escape down.
    int escapeLooks = 0;     // How often the program asked.

    std::optional<QString> choice; // What the user picks in a file or folder dialog; nothing is Cancel.
    QString offered;               // The folder or path at which the last such dialog opened.

    void MsgBox(const QString& message, const QString& explanation) override
    {
        messages << (explanation.isEmpty() ? message : message + '\n' + explanation);
    }
    void Warn(const QString& message, const QString& explanation) override { MsgBox(message, explanation); }
    bool Offer(const QString& message, const QString& explanation, const QString&) override
    {
        MsgBox(message, explanation);
        return acceptsOffers;
    }
    void Beep() override { ++beeps; }
    bool ShowURL(const QUrl& url) override
    {
        urls << url;
        return browserStarts;
    }
    bool EscapeKeyDown() override
    {
        ++escapeLooks;
        return escapeDown;
    }

    std::optional<QString> ChooseFileToOpen(const QString&, const QString& folder, const QString&) override
    {
        return Choose(folder);
    }
    std::optional<QString> ChooseFileToSave(const QString&, const QString& suggestedPath, const QString&) override
    {
        return Choose(suggestedPath);
    }
    std::optional<QString> ChooseFolder(const QString&, const QString& folder) override { return Choose(folder); }

private:
    std::optional<QString> Choose(const QString& start)
    {
        offered = start;
        return choice;
    }

    Seam<Desktop> m_seam{*this};
};
