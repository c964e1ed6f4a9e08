// FTPDirectoryTree: the server directories that a walk knows of and has not left yet, each found at once by its path.
#pragma once

#include "ftp/FTPDirectoryClass.h"

#include <QHash>
#include <QList>

#include <memory>
#include <vector>

// The nodes stand in the order in which they were added. A path may be there more than once, and then its first node
// is the one that is found. Paths are matched exactly.
class FTPDirectoryTree {
public:
    // Only the top, which has no parent.
    void Plant(const QString& top);
    void Add(const QString& path, const QString& parent);
    // Those after it move up one place.
    FTPDirectoryClass TakeAt(qsizetype index);
    void Rename(qsizetype index, const QString& path);
    // Puts `node` where the node at `index` was, under the name that `node` bears.
    void Replace(qsizetype index, FTPDirectoryClass node);

    // -1 for none.
    qsizetype IndexOf(const QString& path) const;
    qsizetype size() const { return static_cast<qsizetype>(m_nodes.size()); }
    const FTPDirectoryClass& at(qsizetype index) const { return *m_nodes.at(index); }
    // For its files and sub-directories. A node can't be assigned, so its name changes only through Rename and Replace.
    FTPDirectoryClass& operator[](qsizetype index) { return *m_nodes[index]; }

private:
    void Forget(const QString& path, qsizetype index);

    std::vector<std::unique_ptr<FTPDirectoryClass>> m_nodes;
    QHash<QString, QList<qsizetype>> m_places; // Where the nodes of each path stand, in order.
};
