// What most tests start from, and helpers for files and controls.
#pragma once

#include "support/FakeClock.h"
#include "support/FakeDesktop.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <stdexcept>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

// A fresh home folder, fresh Globals with the shipped Help folder, and a fake desktop. Time is real, unless a test
// adds a FakeClock.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;
    // Deletes the windows that are still open, while all that they use is still there.
    void TearDown() override;

    QString InHome(const QString& name) const { return home.filePath(name); }

    QTemporaryDir home;
    FakeDesktop desktop;
    QStringList statusLines; // Without time stamps. A main window takes the log over.
};

// Both fail the test if they can't. PutFile creates the folders on the way.
void PutFile(const QString& path, const QByteArray& content);
QByteArray FileContent(const QString& path);

// The control of this name; a test that asks for one that isn't there ends at once.
template <class Control = QWidget>
Control& Find(const QObject& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        throw std::runtime_error("no control named " + name.toStdString());
    return *control;
}

// Presses a button, check box or radio button, unless it is disabled.
inline void Press(const QObject& window, const QString& name)
{
    Find<QAbstractButton>(window, name).click();
}

inline QString LabelText(const QObject& window, const QString& name)
{
    return Find<QLabel>(window, name).text();
}

// Shows the window and makes it the active one, so that its controls can take the focus.
void Activate(QWidget& window);

// Puts the focus into the field and types `text` over what it holds.
void TypeInto(const QObject& window, const QString& name, const QString& text);
