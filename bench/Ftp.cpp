#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "ftp/FTPSessionClass.h"
#include "ftp/FTPTexts.h"
#include "platform/Files.h"
#include "support/FtpServer.h"

#include <QDir>

#include <array>

namespace {

constexpr int kRuns = 5;
constexpr int kMegabytes = 256;
constexpr int kFilesInAFolder = 100;
constexpr int kFewFolders = 2'000;
constexpr int kManyFolders = 20'000;

// Notes the outcome.
class Watcher : public FTPStatusClass {
public:
    using FTPStatusClass::FTPStatusClass;

    void Error_FTP(const QString& message) override
    {
        succeeded = false;
        error = message;
    }
    void Successful_FTP(const QString&) override { succeeded = true; }

    std::optional<bool> succeeded;
    QString error;
};

// A server on loopback with a folder of its own, and a local folder.
class Site {
public:
    // Runs an operation that is a whole session. It must succeed, or fail with a text that begins with `failure`.
    Duration Run(void (FTPSessionClass::*operation)(), const QString& serverFolder, const QString& localFolder = {},
                 const QString& failure = {})
    {
        FTPSessionClass session;
        const auto watcher = std::make_shared<Watcher>(&session);
        session.FTPStatusInstance = watcher;
        session.SetLoginInfo("127.0.0.1", server.User(), FtpServer::kPassword);
        session.CommandPort = server.Port();
        session.SetServerDirectoryPathName(server.PathOf(serverFolder));
        session.SetLocalDirectoryPathName(AsFolderPath(local.filePath(localFolder)));
        session.AddFileName("big");
        const Duration time = TimeOf([&] {
            (session.*operation)();
            WaitUntil([&] { return watcher->succeeded.has_value(); });
        });
        Require(failure.isEmpty() ? *watcher->succeeded : watcher->error.startsWith(failure), "an FTP operation");
        return time;
    }

    Duration Curl(const QString& option)
    {
        const QString login = server.User() + ':' + FtpServer::kPassword;
        const QStringList arguments{"--disable",
                                    "--silent",
                                    "--noproxy",
                                    "*",
                                    "--user",
                                    login,
                                    option,
                                    local.filePath("big"),
                                    "ftp://" + server.Address() + "/big"};
        return TimeOf([&] { Require(QProcess::execute("curl", arguments) == 0, "curl"); });
    }

    QTemporaryDir remote;
    QTemporaryDir local;
    FtpServer server{remote.path()};
};

// The time of a transfer that creates `copy`.
Duration TimeToCopy(const QString& copy, const std::function<Duration()>& transfer)
{
    return Median(kRuns, [&] {
        QFile::remove(copy);
        const Duration time = transfer();
        Require(QFileInfo(copy).size() == qint64{kMegabytes} << 20, "the transfer");
        return time;
    });
}

// Up, down, and deleting.
std::array<Duration, 3> TimesOfTree(int files)
{
    Site site;
    for (int file = 0; file < files; ++file) {
        const QString folder = site.local.filePath(QString("source/folder%1/").arg(file / kFilesInAFolder));
        Require(QDir().mkpath(folder) && ReplaceFile(folder + QString::number(file), "small"), "writing the tree");
    }
    return {site.Run(&FTPSessionClass::StartPutDir, "tree", "source"), site.Run(&FTPSessionClass::StartGetDir, "tree"),
            site.Run(&FTPSessionClass::StartDeleteDir, "tree")};
}

// A download of a directory that holds `folders` empty directories and nothing else. Each of them has a file in the
// way of its local folder, so the download ends as soon as it goes into the first: what it has done by then is to
// fetch the listing and file every folder in it.
Duration TimeToFile(int folders)
{
    Site site;
    Require(QDir(site.local.path()).mkdir("top"), "writing the tree");
    for (int folder = 0; folder < folders; ++folder) {
        const QString name = "top/folder" + QString::number(folder);
        Require(QDir(site.remote.path()).mkpath(name) && ReplaceFile(site.local.filePath(name), {}),
                "writing the tree");
    }
    const QString failure = FTPText::kCannotWrite + QString("folder");
    return Median(kRuns, [&] { return site.Run(&FTPSessionClass::StartGetDir, "top", {}, failure); });
}

} // namespace

void BenchFtpFile()
{
    Site site;
    const QString here = site.local.filePath("big");
    const QString there = site.remote.filePath("big");
    QFile file(there);
    Require(file.open(QIODevice::WriteOnly), "writing the file");
    for (int megabyte = 0; megabyte < kMegabytes; ++megabyte)
        file.write(QByteArray(1 << 20, 'x'));
    file.close();

    const double growth = MemoryGrowthOf([&] {
        ReportRatio("FTP, 256 MB down", TimeToCopy(here, [&] { return site.Run(&FTPSessionClass::StartGetFile, {}); }),
                    "curl", TimeToCopy(here, [&] { return site.Curl("--output"); }), 1.25);
        ReportRatio("FTP, 256 MB up", TimeToCopy(there, [&] { return site.Run(&FTPSessionClass::StartPutFile, {}); }),
                    "curl", TimeToCopy(there, [&] { return site.Curl("--upload-file"); }), 3);
    });
    ReportFigure("FTP, 256 MB: growth of memory", growth, "MB", kMegabytes / 10.0);
}

void BenchFtpTree()
{
    const auto few = TimesOfTree(200);
    const auto many = TimesOfTree(2000);
    for (int step = 0; const QString work : {"up", "down", "deleted"}) {
        ReportRatio("FTP, tree of 2,000 files " + work, many.at(step), "200", few.at(step), 12);
        ++step;
    }
}

void BenchFtpListing()
{
    const Duration few = TimeToFile(kFewFolders);
    ReportRatio("FTP, filing 20,000 listed folders", TimeToFile(kManyFolders), "2,000", few, 12);
}
