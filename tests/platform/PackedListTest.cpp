#include "platform/PackedList.h"

#include "platform/PropertyList.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// The same down to types, null strings and bits, as a reader could tell.
bool exactlySame(const QVariant& a, const QVariant& b)
{
    if (a.typeId() != b.typeId())
        return false;
    switch (a.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap left = a.toMap(), right = b.toMap();
        return left.keys() == right.keys()
               && std::equal(left.cbegin(), left.cend(), right.cbegin(), right.cend(), exactlySame);
    }
    case QMetaType::QVariantList: {
        const QVariantList left = a.toList(), right = b.toList();
        return std::equal(left.cbegin(), left.cend(), right.cbegin(), right.cend(), exactlySame);
    }
    case QMetaType::QString: return a.toString().isNull() == b.toString().isNull() && a == b;
    case QMetaType::QByteArray: return a.toByteArray().isNull() == b.toByteArray().isNull() && a == b;
    case QMetaType::Double: {
        const double left = a.toDouble(), right = b.toDouble();
        return std::memcmp(&left, &right, sizeof left) == 0;
    }
    case QMetaType::QDateTime:
        return a.toDateTime().timeSpec() == b.toDateTime().timeSpec()
               && a.toDateTime().toMSecsSinceEpoch() == b.toDateTime().toMSecsSinceEpoch();
    default: return a == b;
    }
}

QVariantList parsedList(const QByteArray& body)
{
    const PropertyList::ReadResult read = PropertyList::parse("<plist version=\"1.0\">\n" + body + "\n</plist>\n");
    EXPECT_TRUE(read.ok()) << read.error.toStdString();
    return read.value.toList();
}

}  // namespace

// Whatever a file holds comes back from its packed form as the reader gave
// it, and is written as the plain list is.
TEST(PackedList, GivesBackWhatItWasMadeOf)
{
    const QByteArray bodies[] = {
        "<array/>",
        "<array><dict><key>Amount</key><real>42.5</real><key>Date</key><date>2024-02-29T12:00:00Z</date>"
        "<key>Note</key><string/><key>Receipt</key><string></string>"
        "<key>PaymentID</key><string>0123456789ABCDEF0123456789ABCDEF</string>"
        "<key>MovedDueDate</key><true/><key>Count</key><integer>-9223372036854775808</integer></dict>"
        "<dict><key>Amount</key><real>-0</real><key>Note</key><string>caf&#233; &amp; &lt;tea&gt;</string>"
        "<key>Big</key><integer>9223372036854775807</integer><key>No</key><false/></dict></array>",
        "<array><date>0001-01-01T00:00:00Z</date><date>4001-01-01T00:00:00Z</date>"
        "<date>2020-01-01T00:00:00.123Z</date><data></data><data>AAEC/w==</data>"
        "<array><array/><dict/></array><string>\xF0\x9F\x92\xB8</string><real>1e308</real></array>",
    };
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        const QVariantList list = parsedList(body);
        const std::optional<PackedList> packed = PackedList::of(list);
        ASSERT_TRUE(packed);
        EXPECT_EQ(packed->size(), list.size());
        EXPECT_TRUE(exactlySame(packed->unpacked(), list));
        const QVariant held = QVariant::fromValue(*packed);
        EXPECT_TRUE(held.canConvert<QVariantList>());
        EXPECT_TRUE(exactlySame(held.toList(), list));
        EXPECT_TRUE(exactlySame(PackedList::plain(held), list));
        EXPECT_EQ(PropertyList::serialize(QVariantMap{{"List", held}}),
                  PropertyList::serialize(QVariantMap{{"List", list}}));
        EXPECT_TRUE(PropertyList::sameValue(held, list));
        EXPECT_EQ(*packed, *PackedList::of(packed->unpacked()));
    }
}

// A value the packed form could not give back as it is keeps the list plain,
// and so does a list that is not one of dictionaries.
TEST(PackedList, LeavesPlainWhatItCouldNotGiveBack)
{
    const QVariantList lists[] = {
        {QVariantMap{{"Amount", 1}}},
        {QVariant::fromValue(QStringList{"a"})},
        {QDateTime(QDate(2024, 1, 1), QTime(9, 0), QTimeZone(3600))},
        {QDateTime()},
        {QVariant()},
    };
    for (const QVariantList& list : lists) {
        EXPECT_FALSE(PackedList::of(list));
        EXPECT_EQ(PackedList::packedWherePossible(list).typeId(), QMetaType::QVariantList);
    }
    // A list of other values than dictionaries is read by their own types (toStringList()).
    EXPECT_EQ(PackedList::packedWherePossible(QVariantList{"a", "b"}).typeId(), QMetaType::QVariantList);
}
