/*
 * Keeps the nodes in a vector and, beside it, a hash from each path to the ascending positions of
 * its nodes, so that finding a path needs no search. The two must change together, which is why
 * adding, taking, renaming and replacing all go through here.
 */
#include "ftp/FTPDirectoryTree.h"

#include <QSet>

#include <algorithm>

void FTPDirectoryTree::Plant(const QString& top)
{
    m_nodes.clear();
    m_nodes.push_back(std::make_unique<FTPDirectoryClass>(top, QString()));
    m_places = {{top, {0}}};
}

void FTPDirectoryTree::Add(const QString& path, const QString& parent)
{
    // Taken before the push, the size is the new node's position.
    m_places[path] << size();
    m_nodes.push_back(std::make_unique<FTPDirectoryClass>(path, parent));
}

FTPDirectoryClass FTPDirectoryTree::TakeAt(qsizetype index)
{
    FTPDirectoryClass node = std::move(*m_nodes.at(index));
    m_nodes.erase(m_nodes.begin() + index);
    Forget(node.GetName(), index);
    // A walk leaves the node that it added last, so there is seldom anything to move.
    QSet<QString> moved;
    for (qsizetype later = index; later < size(); ++later) {
        const QString& path = at(later).GetName();
        if (moved.contains(path))
            continue;
        moved << path;
        // With nodes A, B, A and index 0 taken, Forget leaves A the place 2, which becomes 1, and
        // B's 1 becomes 0. Each path is done once, or its places would sink twice.
        for (qsizetype& place : m_places[path])
            if (place > index)
                --place;
    }
    return node;
}

void FTPDirectoryTree::Rename(qsizetype index, const QString& path)
{
    FTPDirectoryClass& node = *m_nodes.at(index);
    if (node.Name == path)
        return;
    Forget(node.Name, index);
    QList<qsizetype>& places = m_places[path];
    // The places stay ascending, as IndexOf takes the first for the earliest node.
    places.insert(std::ranges::lower_bound(places, index) - places.begin(), index);
    node.Name = path;
}

void FTPDirectoryTree::Replace(qsizetype index, FTPDirectoryClass node)
{
    Rename(index, node.GetName());
    m_nodes.at(index) = std::make_unique<FTPDirectoryClass>(std::move(node));
}

qsizetype FTPDirectoryTree::IndexOf(const QString& path) const
{
    const auto places = m_places.constFind(path);
    return places == m_places.cend() ? -1 : places->first();
}

void FTPDirectoryTree::Forget(const QString& path, qsizetype index)
{
    const auto places = m_places.find(path);
    places->removeOne(index);
    if (places->isEmpty())
        m_places.erase(places);
}
