#include "platform/PackedList.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <cstring>

namespace {

// What each packed value starts with.
enum Tag : char {
    NullString,
    String,
    Integer,
    Real,
    True,
    False,
    Date,
    NullData,
    Data,
    Dictionary,
    Array,
};

class Packer
{
public:
    // False when a value would not come back as it is.
    bool list(const QVariantList& items)
    {
        count(items.size());
        for (const QVariant& item : items) {
            if (!value(item))
                return false;
        }
        return true;
    }

    // The keys, then the list: a reader learns the keys before it meets them.
    QByteArray bytes() const
    {
        QByteArray head;
        appendCount(head, m_keys.size());
        for (const QString& key : m_keys)
            appendText(head, key.toUtf8());
        return head + m_values;
    }

    static void appendCount(QByteArray& out, quint64 count)
    {
        do {
            const char low = char(count & 0x7F);
            count >>= 7;
            out += count ? char(low | 0x80) : low;
        } while (count);
    }

private:
    static void appendText(QByteArray& out, QByteArrayView text)
    {
        appendCount(out, text.size());
        out += text;
    }

    template<typename T>
    void fixed(T number)
    {
        char raw[sizeof number];
        std::memcpy(raw, &number, sizeof number);
        m_values.append(raw, sizeof number);
    }

    void count(qsizetype n) { appendCount(m_values, quint64(n)); }

    bool value(const QVariant& item)
    {
        switch (item.typeId()) {
        case QMetaType::QString: {
            const QString text = item.toString();
            if (text.isNull()) {
                m_values += NullString;
            } else {
                m_values += String;
                appendText(m_values, text.toUtf8());
            }
            return true;
        }
        case QMetaType::LongLong: {
            const qlonglong number = item.toLongLong();
            m_values += Integer;
            // Zigzag, so that small negative numbers stay short.
            appendCount(m_values, (quint64(number) << 1) ^ quint64(number >> 63));
            return true;
        }
        case QMetaType::Double:
            m_values += Real;
            fixed(item.toDouble());
            return true;
        case QMetaType::Bool:
            m_values += item.toBool() ? True : False;
            return true;
        case QMetaType::QDateTime: return date(item.toDateTime());
        case QMetaType::QByteArray: {
            const QByteArray data = item.toByteArray();
            m_values += data.isNull() ? NullData : Data;
            if (!data.isNull())
                appendText(m_values, data);
            return true;
        }
        case QMetaType::QVariantMap: return dictionary(*static_cast<const QVariantMap*>(item.constData()));
        case QMetaType::QVariantList:
            m_values += Array;
            return list(*static_cast<const QVariantList*>(item.constData()));
        default: return false;
        }
    }

    bool date(const QDateTime& moment)
    {
        if (!moment.isValid() || moment.timeSpec() != Qt::UTC)
            return false;
        m_values += Date;
        fixed(qint64(moment.toMSecsSinceEpoch()));
        return true;
    }

    bool dictionary(const QVariantMap& fields)
    {
        m_values += Dictionary;
        count(fields.size());
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            count(keyIndex(it.key()));
            if (!value(it.value()))
                return false;
        }
        return true;
    }

    qsizetype keyIndex(const QString& key)
    {
        const auto known = m_keyIndexes.constFind(key);
        if (known != m_keyIndexes.cend())
            return *known;
        m_keys.append(key);
        m_keyIndexes.insert(key, m_keys.size() - 1);
        return m_keys.size() - 1;
    }

    QByteArray m_values;
    QStringList m_keys;
    QHash<QString, qsizetype> m_keyIndexes;
};

class Unpacker
{
public:
    explicit Unpacker(const QByteArray& bytes) : m_at(bytes.constData()), m_end(bytes.constData() + bytes.size()) {}

    // How many items the list holds; the reader stands at its first.
    qsizetype items()
    {
        if (m_at == m_end)
            return 0;
        const qsizetype keyCount = qsizetype(count());
        m_keyTexts.reserve(keyCount);
        for (qsizetype i = 0; i < keyCount; ++i)
            m_keyTexts.append(text());
        return qsizetype(count());
    }

    QVariantList list(qsizetype items)
    {
        readKeys();
        return values(items);
    }

    void visitFields(qsizetype items, const QStringList& keys, const PackedList::FieldVisitor& visit)
    {
        readKeys();
        QList<qsizetype> slotOfKey;
        for (const QString& key : std::as_const(m_keys))
            slotOfKey.append(keys.indexOf(key));
        QVariantList fields(keys.size());
        for (qsizetype i = 0; i < items; ++i) {
            std::fill(fields.begin(), fields.end(), QVariant());
            if (*m_at != Dictionary) {
                skip();
            } else {
                ++m_at;
                const qsizetype fieldCount = qsizetype(count());
                for (qsizetype f = 0; f < fieldCount; ++f) {
                    const qsizetype slot = slotOfKey.at(qsizetype(count()));
                    if (slot >= 0)
                        fields[slot] = value();
                    else
                        skip();
                }
            }
            visit(fields);
        }
    }

private:
    void readKeys()
    {
        m_keys.reserve(m_keyTexts.size());
        for (const QByteArrayView key : std::as_const(m_keyTexts))
            m_keys.append(QString::fromUtf8(key));
    }

    // Past the value that starts here, making nothing of it.
    void skip()
    {
        switch (*m_at++) {
        case String:
        case Data: text(); break;
        case Integer: count(); break;
        case Real:
        case Date: m_at += 8; break;
        case Dictionary:
            for (qsizetype f = qsizetype(count()); f > 0; --f) {
                count();
                skip();
            }
            break;
        case Array:
            for (qsizetype i = qsizetype(count()); i > 0; --i)
                skip();
            break;
        default: break;
        }
    }

    quint64 count()
    {
        quint64 number = 0;
        for (int shift = 0; m_at < m_end; shift += 7) {
            const uchar byte = uchar(*m_at++);
            number |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
        }
        return number;
    }

    QByteArrayView text()
    {
        const qsizetype size = qsizetype(count());
        const QByteArrayView bytes(m_at, size);
        m_at += size;
        return bytes;
    }

    template<typename T>
    T fixed()
    {
        T number;
        std::memcpy(&number, m_at, sizeof number);
        m_at += sizeof number;
        return number;
    }

    QVariantList values(qsizetype items)
    {
        QVariantList list;
        list.reserve(items);
        for (qsizetype i = 0; i < items; ++i)
            list.append(value());
        return list;
    }

    QVariant value()
    {
        switch (*m_at++) {
        case NullString: return QString();
        case String: return utf8String();
        case Integer: {
            const quint64 zigzag = count();
            return qlonglong((zigzag >> 1) ^ (~(zigzag & 1) + 1));
        }
        case Real: return fixed<double>();
        case True: return true;
        case False: return false;
        case Date: return QDateTime::fromMSecsSinceEpoch(fixed<qint64>(), Qt::UTC);
        case NullData: return QByteArray();
        case Data: return text().toByteArray();
        case Dictionary: return dictionary();
        case Array: return values(qsizetype(count()));
        default: return {};
        }
    }

    // An empty text stays an empty string, not a null one.
    QString utf8String()
    {
        const QByteArrayView bytes = text();
        return bytes.isEmpty() ? QString(QLatin1StringView("")) : QString::fromUtf8(bytes);
    }

    QVariantMap dictionary()
    {
        const qsizetype fields = qsizetype(count());
        QVariantMap map;
        for (qsizetype i = 0; i < fields; ++i) {
            const QString& key = m_keys.at(qsizetype(count()));
            // Packed in key order, so each goes in at the end.
            map.insert(map.cend(), key, value());
        }
        return map;
    }

    const char* m_at;
    const char* m_end;
    QList<QByteArrayView> m_keyTexts;
    QStringList m_keys;
};

}  // namespace

std::optional<PackedList> PackedList::of(const QVariantList& list)
{
    static const bool converts = QMetaType::registerConverter<PackedList, QVariantList>(&PackedList::unpacked);
    Q_UNUSED(converts);
    Packer packer;
    if (!packer.list(list))
        return std::nullopt;
    return PackedList(packer.bytes());
}

QVariant PackedList::packedWherePossible(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return value;
    const QVariantList& list = *static_cast<const QVariantList*>(value.constData());
    const auto isDictionary = [](const QVariant& item) { return item.typeId() == QMetaType::QVariantMap; };
    if (list.isEmpty() || !std::all_of(list.cbegin(), list.cend(), isDictionary))
        return value;
    const std::optional<PackedList> packed = of(list);
    return packed ? QVariant::fromValue(*packed) : value;
}

void PackedList::packValuesOf(QVariantMap& record)
{
    for (auto it = record.begin(); it != record.end(); ++it)
        *it = packedWherePossible(*it);
}

const PackedList* PackedList::in(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<PackedList>() ? static_cast<const PackedList*>(value.constData())
                                                                 : nullptr;
}

QVariant PackedList::plain(const QVariant& value)
{
    const PackedList* packed = in(value);
    return packed ? QVariant(packed->unpacked()) : value;
}

qsizetype PackedList::itemCount(const QVariant& value)
{
    const PackedList* packed = in(value);
    return packed ? packed->size() : value.toList().size();
}

void PackedList::visitFields(const QVariant& value, const QStringList& keys, const FieldVisitor& visit)
{
    if (const PackedList* packed = in(value)) {
        Unpacker unpacker(packed->m_bytes);
        const qsizetype items = unpacker.items();
        unpacker.visitFields(items, keys, visit);
        return;
    }
    QVariantList fields(keys.size());
    for (const QVariant& item : value.toList()) {
        // A dictionary is read where it stands: a copy of each item costs
        // more than the visit. Other forms are converted.
        const bool inPlace = item.typeId() == QMetaType::QVariantMap;
        const QVariantMap converted = inPlace ? QVariantMap() : item.toMap();
        const QVariantMap& map = inPlace ? *static_cast<const QVariantMap*>(item.constData()) : converted;
        for (qsizetype k = 0; k < keys.size(); ++k)
            fields[k] = map.value(keys.at(k));
        visit(fields);
    }
}

QVariantList PackedList::unpacked() const
{
    Unpacker unpacker(m_bytes);
    const qsizetype items = unpacker.items();
    return unpacker.list(items);
}

qsizetype PackedList::size() const
{
    return Unpacker(m_bytes).items();
}
