/*
 * Checks that CommitFile reports a failed sync and doesn't replace the file.
 */
#include "platform/Files.h"

#include "support/Fixtures.h"

#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Committing = ProgramTest;

TEST_F(Committing, AFailedSyncLeavesTheOlderFile)
{
    const QString path = InHome("file");
    PutFile(path, "older");
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("newer") == 5 && file.flush());

    // A descriptor that only names a path can't be synced.
    const int unsyncable = open("/", O_PATH);
    // dup2 keeps the descriptor's number, so the save file goes on using it unawares. Its data is
    // already flushed, which leaves the sync to fail.
    dup2(unsyncable, file.handle());
    close(unsyncable);
    EXPECT_FALSE(CommitFile(file));
    EXPECT_EQ(FileContent(path), "older");
}

} // namespace
