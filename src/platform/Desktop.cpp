#include "platform/Desktop.h"

#include "platform/Seam.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::optional<QString> Chosen(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

class PlainBox : public QMessageBox {
public:
    // The box would guess whether an informative text is HTML, so the explanation joins the message.
    PlainBox(Icon icon, const QString& message, const QString& explanation, StandardButton button, QWidget* parent)
        : QMessageBox(icon, QApplication::applicationName(),
                      explanation.isEmpty() ? message : message + "\n\n" + explanation, button, parent)
    {
        setTextFormat(Qt::PlainText);
    }
};

} // namespace

void Desktop::MsgBox(const QString& message, const QString& explanation)
{
    PlainBox(QMessageBox::Information, message, explanation, QMessageBox::Ok, MainWindow()).exec();
}

void Desktop::Warn(const QString& message, const QString& explanation)
{
    PlainBox(QMessageBox::Warning, message, explanation, QMessageBox::Ok, nullptr).exec();
}

bool Desktop::Offer(const QString& message, const QString& explanation, const QString& action)
{
    PlainBox box(QMessageBox::Question, message, explanation, QMessageBox::Cancel, nullptr);
    const QPushButton* actionButton = box.addButton(action, QMessageBox::AcceptRole);
    box.exec();
    return box.clickedButton() == actionButton;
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
    QFileDialog dialog(MainWindow(), title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, "Select");
    return Chosen(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString());
}

Desktop& TheDesktop()
{
    return Seam<Desktop>::Current();
}
