#include "platform/FolderCloudDigest.h"

#include "platform/AtomicFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>

namespace {

// Written first: a digest of another layout is not read.
constexpr quint32 Magic = 0x4f564447;  // "OVDG"
constexpr quint32 Layout = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;

QDataStream& operator<<(QDataStream& out, const FileStamp& stamp)
{
    return out << stamp.device << stamp.inode << stamp.size << stamp.modifiedNs << stamp.changedNs;
}

QDataStream& operator>>(QDataStream& in, FileStamp& stamp)
{
    return in >> stamp.device >> stamp.inode >> stamp.size >> stamp.modifiedNs >> stamp.changedNs;
}

}  // namespace

QString FolderCloudDigest::path() const
{
    // Kept off the shared folder, which the sync service would carry to
    // computers whose files have other stamps.
    const QByteArray folderKey
        = QCryptographicHash::hash(QFileInfo(m_folder).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("cloud-folder-%1-%2.digest").arg(QString::fromLatin1(folderKey), m_deviceID));
}

FolderCloudDigest::Entries FolderCloudDigest::load() const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    in.setVersion(StreamVersion);
    quint32 magic = 0, layout = 0;
    qint64 count = 0;
    in >> magic >> layout >> count;
    if (magic != Magic || layout != Layout)
        return {};
    Entries entries;
    for (qint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString source;
        FileStamp stamp;
        Entry entry;
        in >> source >> stamp >> entry.readable >> entry.error >> entry.recordType >> entry.changeTag
            >> entry.modificationDate >> entry.deleted >> entry.madeFrom >> entry.latestStamp;
        entry.stamp = stamp;
        entries.insert(source, entry);
    }
    // A digest cut short is not trusted in part.
    return in.status() == QDataStream::Ok ? entries : Entries();
}

bool FolderCloudDigest::save(const Entries& entries, QString* error) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << Magic << Layout << qint64(entries.size());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const Entry& entry = it.value();
        out << it.key() << entry.stamp.value_or(FileStamp()) << entry.readable << entry.error << entry.recordType
            << entry.changeTag << entry.modificationDate << entry.deleted << entry.madeFrom << entry.latestStamp;
    }
    const QString target = path();
    if (!QDir().mkpath(QFileInfo(target).path())) {
        *error = QStringLiteral("The folder of %1 could not be made").arg(target);
        return false;
    }
    return AtomicFile::write(target, bytes, error);
}
