/*
 * Checks how Shell runs a program: arguments, folder, output, lines from the error stream and the
 * exit code.
 */
#include "platform/Shell.h"

#include "support/Fixtures.h"

namespace {

TEST(Shell, KeepsArgumentsOutputAndErrorLinesApart)
{
    Shell shell;
    QByteArrayList lines;
    QObject::connect(&shell, &Shell::DataAvailable, [&lines](const QByteArray& line) {
        lines << line;
        // Handling events inside the handler must not upset the lines still to come.
        DoEvents();
    });
    // The argument after the script becomes $0 and isn't expanded. Pieces of "#" are dropped, "one
    // " and "line" arrive apart and are joined, and "rest" counts without a line end.
    const auto script = R"(pwd; echo "$0"; printf '#\r##\rone ' >&2; sleep 0.05; printf 'line\r\nrest' >&2; exit 3)";
    const Shell::Result result = shell.Execute("sh", {"-c", script, "a; $b"}, "/usr", 60s);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.output, "/usr\na; $b\n");
    EXPECT_EQ(lines, QByteArrayList({"one line", "rest"}));
}

TEST(Shell, NoFailureLooksLikeSuccess)
{
    Shell shell;
    EXPECT_EQ(shell.Execute("no-such-program", {}, "/", 60s).exitCode, Shell::kNotStarted);
    EXPECT_EQ(shell.Execute("true", {}, "/no/such/folder", 60s).exitCode, Shell::kNotStarted);
    // The shell kills itself, so there is no ordinary exit code.
    EXPECT_NE(shell.Execute("sh", {"-c", "kill -9 $$"}, "/", 60s).exitCode, 0);
    // A progress bar that only spins is no sign of life.
    EXPECT_EQ(shell.Execute("sh", {"-c", R"(while sleep 0.01; do printf '#\r' >&2; done)"}, "/", 200ms).exitCode,
              std::nullopt);
}

} // namespace
