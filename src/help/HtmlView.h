// HtmlView: the pane that shows the help's pages, texts and pictures, and follows the links between them.
#pragma once

#include <QTextBrowser>

#include <functional>

class HtmlView : public QTextBrowser {
    Q_OBJECT

public:
    // The rendering engine is part of Qt, so it can't be missing.
    static constexpr bool kIsAvailable = true;

    enum ErrorNumber { CannotRead = 1, CannotShow = 2 };

    HtmlView();

    // Every load has ended, with DocumentComplete or Error, when the call returns. An error keeps the page.
    void LoadFile(const QString& file);
    // Relative links and pictures resolve against `file`.
    void LoadPage(const QString& html, const QString& file);

    // Sees each link that the user follows, as the page wrote it. True keeps the pane from loading it.
    std::function<bool(const QString& address)> CancelLoad;

signals:
    void DocumentComplete(const QUrl& address);
    // The link under the pointer, or an empty text.
    void StatusChanged(const QString& text);
    void Error(int number, const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FollowLink();
    void Load(const QUrl& address);
    void Display(const QString& html, const QUrl& address);
    void Complete(const QUrl& address);
    void SetStatus(const QString& text);

    // Qt's own link signals give a QUrl, which has changed letter case and escapes, so we note the links ourselves.
    QString m_chosenLink;
    QString m_status;
};
