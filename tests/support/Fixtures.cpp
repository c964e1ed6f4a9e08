/*
 * Sets up and clears the state that tests share, and drives files and controls for them. The
 * constructor points HOME at the temporary folder and resets Globals; TearDown deletes the windows
 * before the destructor resets Globals again. The PrintTo overloads let GoogleTest show Qt strings
 * as text in its failures.
 */
#include "support/Fixtures.h"

#include "platform/Files.h"
#include "platform/Window.h"
#include "state/Globals.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

ProgramTest::ProgramTest()
{
    qputenv("HOME", home.path().toUtf8());
    Globals = {};
    Globals.appHelpFolder = ZEPH_SOURCE_DIR "/src/resources/Help/";
    Globals.statusLog = [this](const QString&) { statusLines << Globals.m_StatusText; };
}

ProgramTest::~ProgramTest()
{
    Globals = {};
}

void ProgramTest::TearDown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Window*>(widget))
            widget->deleteLater();
    // Outside an event loop a deferred delete would stay in the queue, so it is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PutFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(ReplaceFile(path, content)) << path.toStdString();
}

QByteArray FileContent(const QString& path)
{
    const auto content = ReadWholeFile(path);
    EXPECT_TRUE(content) << path.toStdString();
    // EXPECT_TRUE doesn't return, so an unreadable file gives empty content to a test already
    // marked as failed.
    return content.value_or(QByteArray());
}

void Activate(QWidget& window)
{
    BringToFront(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void TypeInto(const QObject& window, const QString& name, const QString& text)
{
    auto& field = Find<QLineEdit>(window, name);
    field.setFocus();
    field.selectAll();
    // Delete empties the field even when `text` is empty and no key follows.
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClicks(&field, text);
}
