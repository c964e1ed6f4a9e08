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
    CurrentSubDirectory = GetSubDirectoryCount();
}

QString FTPDirectoryClass::GetNextSubDirectoryName()
{
    return CurrentSubDirectory < 0 ? QString() : SubDirectories.value(CurrentSubDirectory--);
}
