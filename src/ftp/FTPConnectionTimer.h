// FTPConnectionTimer: ends an operation in which nothing has happened for the session's time-out.
#pragma once

#include "platform/Timer.h"

class FTPSessionClass;

class FTPConnectionTimer : public Timer {
public:
    explicit FTPConnectionTimer(FTPSessionClass& session);

private:
    void Event_Action();

    FTPSessionClass& Session;
};
