// FirmwarePage: the Firmware tab, which also holds the status log.
#pragma once

#include <QWidget>

class QPlainTextEdit;

class FirmwarePage : public QWidget {
    Q_OBJECT

public:
    FirmwarePage();

    QPlainTextEdit* const StatusField;
};
