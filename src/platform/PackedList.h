#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QVariant>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// A list of property-list values (see PropertyList) held as one block of
// bytes instead of a tree of variants: a bill's payments, most of what is
// kept of thousands of bills, take a fifth of the memory so. It stands in a QVariant where the list stood, and gives
// the list back, exactly as it was put in, to toList(), value<QVariantList>()
// and canConvert<QVariantList>(); code that looks at a value's type first
// takes plain() of it. It never changes once made.
class PackedList
{
public:
    PackedList() = default;

    // `list` packed, or nothing when a value in it would not come back as it
    // is (a type a property list does not hold, a date not in UTC).
    static std::optional<PackedList> of(const QVariantList& list);
    // `value` with the list it holds packed, where that list is one of
    // dictionaries (as a bill's payments are) and packing keeps it whole.
    // Lists of other values stay plain, for readers of their own types
    // (toStringList()).
    static QVariant packedWherePossible(const QVariant& value);
    // Each value of `record` so packed where possible.
    static void packValuesOf(QVariantMap& record);
    // The packed list `value` holds, or null when it holds none.
    static const PackedList* in(const QVariant& value);
    // `value` itself, or the plain list when it holds a packed one.
    static QVariant plain(const QVariant& value);

    // How many items the list `value` holds, packed or plain.
    static qsizetype itemCount(const QVariant& value);
    // Hands `visit`, for each item of the list `value` holds, packed or
    // plain, the values that `keys` name in it: an invalid value where the
    // item lacks the key or is no dictionary. For readers of a few fields of
    // every item of thousands of lists, which would spend more on making
    // each item whole than on what they do with it.
    using FieldVisitor = std::function<void(const QVariantList& fields)>;
    static void visitFields(const QVariant& value, const QStringList& keys, const FieldVisitor& visit);

    QVariantList unpacked() const;
    qsizetype size() const;

    // Equal lists pack into equal bytes.
    friend bool operator==(const PackedList& a, const PackedList& b) { return a.m_bytes == b.m_bytes; }

private:
    explicit PackedList(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // The keys of the dictionaries in it, each once, then the list.
    QByteArray m_bytes;
};

Q_DECLARE_TYPEINFO(PackedList, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(PackedList)
