/*
 * Turns the timer's expiry into the end of the session, with the time-out as the message.
 */
#include "ftp/FTPConnectionTimer.h"

#include "ftp/FTPSessionClass.h"

FTPConnectionTimer::FTPConnectionTimer(FTPSessionClass& session) : Session(session)
{
    connect(this, &Timer::Action, this, &FTPConnectionTimer::Event_Action);
}

void FTPConnectionTimer::Event_Action()
{
    Session.EndFTPSession("Error: The connection timed out. Ending session.");
}
