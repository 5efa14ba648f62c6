#include "platform/FolderListing.h"

#include <QDir>

bool FolderListing::relist(const QString& path, bool sinceSeen)
{
    const std::optional<FileStamp> stamp = FileStamp::ofFolder(path);
    if (stamp && (m_stamp == stamp || (sinceSeen && m_seen == stamp)))
        return false;
    const QDir folder(path);
    files = folder.entryList(QDir::Files);
    folders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    m_stamp = stamp && stamp->settled() ? stamp : std::nullopt;
    m_seen = stamp;
    return true;
}
