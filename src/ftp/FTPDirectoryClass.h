// FTPDirectoryClass: one server directory in the tree that a download or a delete walks. Names are matched exactly.
#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

// Files and sub-directories are handed out last listed first. A count is the index of the last entry, so -1 for none.
class FTPDirectoryClass {
public:
    FTPDirectoryClass(const QString& name, const QString& parent) : Name(name), ParentDirectory(parent) {}
    FTPDirectoryClass(const FTPDirectoryClass&) = default;
    FTPDirectoryClass(FTPDirectoryClass&&) = default;
    // A node in a tree is found by its name, so it is never overwritten whole: the tree replaces it.
    FTPDirectoryClass& operator=(const FTPDirectoryClass&) = delete;
    FTPDirectoryClass& operator=(FTPDirectoryClass&&) = delete;
    ~FTPDirectoryClass() = default;

    // Full server paths. The top of a tree has no parent.
    QString GetName() const { return Name; }
    QString GetParentDirectoryName() const { return ParentDirectory; }

    // Bare names. A link is one of the files, whatever it leads to.
    void AddFile(const QString& name) { Files << name; }
    void AddLink(const QString& name);
    bool IsLink(const QString& name) const { return m_links.contains(name); }
    void DeleteFile(const QString& name);
    // It stays until it is deleted.
    QString GetNextFileName() const { return Files.value(GetFileCount()); }
    qsizetype GetFileCount() const { return Files.size() - 1; }

    // Full server paths.
    void AddSubDirectory(const QString& path);
    // The first of that path goes.
    void DeleteSubDirectory(const QString& path);
    // Gives each once, and then an empty text.
    QString GetNextSubDirectoryName();
    QString GetCurrentSubDirectoryName() const { return SubDirectories.value(CurrentSubDirectory); }
    qsizetype GetSubDirectoryCount() const { return SubDirectories.size() - 1; }

private:
    // The tree finds a node by its name, so it alone changes it.
    friend class FTPDirectoryTree;

    QStringList Files;
    QString Name;
    QStringList SubDirectories;
    QHash<QString, int> m_subDirectoryCounts; // How often each path stands in SubDirectories.
    qsizetype CurrentSubDirectory = -1;
    QString ParentDirectory;
    QSet<QString> m_links;
};
