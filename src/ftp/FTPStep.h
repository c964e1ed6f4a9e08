// The rows of which the FTP step machines are made.
#pragma once

#include <QList>
#include <QString>

#include <functional>

using FTPAction = std::function<void()>;

// What to do when a reply with one of these codes arrives in this step. The first row that fits is taken; a code that
// fits none ends the operation.
struct FTPStep {
    QString name;
    QList<int> codes; // None: any code. A single digit: all codes that begin with it.
    FTPAction action;
    char errorLineEnd = '\n';
};

using FTPSteps = QList<FTPStep>;

// What an operation does with the local file whose name it gives to the data socket.
enum class FTPFileUse { None, Fetch, FetchRest, Send };
