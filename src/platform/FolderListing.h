#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/FileStamp.h"

// A folder's entries as last listed, and when to trust them: listed again
// only when the folder's stamp moved.
class FolderListing
{
public:
    // Lists the folder at `path` again when its stamp moved; true when it
    // did. With `sinceSeen`, a stamp too fresh to be trusted that stands as
    // it was listed keeps the listing too.
    bool relist(const QString& path, bool sinceSeen = false);

    QStringList files;
    QStringList folders;

private:
    std::optional<FileStamp> m_stamp;
    std::optional<FileStamp> m_seen;  // as listed, trusted or not
};
