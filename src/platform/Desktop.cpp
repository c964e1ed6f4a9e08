#include "platform/Desktop.h"

#include "platform/Seam.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace {

std::optional<QString> Chosen(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

} // namespace

void Desktop::MsgBox(const QString& message, const QString& explanation)
{
    // The box would guess whether an informative text is HTML, so the explanation joins the message.
    const QString text = explanation.isEmpty() ? message : message + "\n\n" + explanation;
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text, QMessageBox::Ok, MainWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Desktop::Beep()
{
    QApplication::beep();
}

void Desktop::ShowURL(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

std::optional<QString> Desktop::ChooseFileToOpen(const QString& title, const QString& folder, const QString& filter)
{
    return Chosen(QFileDialog::getOpenFileName(MainWindow(), title, folder, filter));
}

std::optional<QString> Desktop::ChooseFileToSave(const QString& title, const QString& suggestedPath,
                                                 const QString& filter)
{
    return Chosen(QFileDialog::getSaveFileName(MainWindow(), title, suggestedPath, filter));
}

std::optional<QString> Desktop::ChooseFolder(const QString& title, const QString& folder)
{
    return Chosen(QFileDialog::getExistingDirectory(MainWindow(), title, folder));
}

Desktop& TheDesktop()
{
    return Seam<Desktop>::Current();
}
