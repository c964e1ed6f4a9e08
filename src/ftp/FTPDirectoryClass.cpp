#include "ftp/FTPDirectoryClass.h"

void FTPDirectoryClass::AddLink(const QString& name)
{
    AddFile(name);
    m_links << name;
}

void FTPDirectoryClass::DeleteFile(const QString& name)
{
    // From the end, where a walk takes its files.
    if (const qsizetype index = Files.lastIndexOf(name); index >= 0)
        Files.removeAt(index);
}

void FTPDirectoryClass::AddSubDirectory(const QString& path)
{
    SubDirectories << path;
    ++m_subDirectoryCounts[path];
    CurrentSubDirectory = GetSubDirectoryCount();
}

void FTPDirectoryClass::DeleteSubDirectory(const QString& path)
{
    const auto count = m_subDirectoryCounts.find(path);
    if (count == m_subDirectoryCounts.end())
        return;
    // A walk deletes the one that it handed out last, which stands at the end. Searched for from the front, as only a
    // path listed twice needs, each would cost the whole list: a folder of many thousands would take minutes.
    if (*count == 1 && SubDirectories.last() == path)
        SubDirectories.removeLast();
    else
        SubDirectories.removeOne(path);
    if (--*count == 0)
        m_subDirectoryCounts.erase(count);
}

QString FTPDirectoryClass::GetNextSubDirectoryName()
{
    return CurrentSubDirectory < 0 ? QString() : SubDirectories.value(CurrentSubDirectory--);
}
