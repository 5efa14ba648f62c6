#pragma once

#include "platform/FileStamp.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariantMap>

#include <optional>

// What the version files of a shared folder said when last read, kept in
// this computer's cache folder between runs, so that a start reads the
// stamps of 15,000 files rather than the files. An entry stands for its file
// only while the file's stamp (inode, size, times to the nanosecond) is the
// one kept with it, and only stamps settled when read are kept: a file that
// changed since is read again, however the digest remembers it.
class FolderCloudDigest
{
public:
    // What a version file says, but its fields.
    struct Entry
    {
        std::optional<FileStamp> stamp;  // none: the file is gone
        bool readable = false;
        QString error;
        QString recordType;
        QString changeTag;
        QDateTime modificationDate;
        bool deleted = false;
        QVariantMap madeFrom;  // source -> change tag of the versions it merged
        QString latestStamp;   // of its fields
    };
    // By the file's path under records/.
    using Entries = QHash<QString, Entry>;

    // The digest of `folder` as the device `deviceID` reads it.
    FolderCloudDigest(const QString& folder, const QString& deviceID)
        : m_folder(folder)
        , m_deviceID(deviceID)
    {
    }

    // What was kept; nothing when there is no digest or it cannot be read.
    Entries load() const;
    // Replaces the digest whole; false (with `error` told) when it could not.
    bool save(const Entries& entries, QString* error) const;

private:
    QString path() const;

    QString m_folder;
    QString m_deviceID;
};
