#include "firmware/FirmwarePage.h"

#include "platform/EditMenu.h"
#include "platform/Widgets.h"

#include <QVBoxLayout>

FirmwarePage::FirmwarePage() : StatusField(Named<QPlainTextEdit>("StatusField"))
{
    StatusField->setAccessibleName("Status log");
    StatusField->setReadOnly(true);
    StatusField->setUndoRedoEnabled(false);
    StatusField->setLineWrapMode(QPlainTextEdit::NoWrap);
    AttachEditMenu(*StatusField);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StatusField);
}
