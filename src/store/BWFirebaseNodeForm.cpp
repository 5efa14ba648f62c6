#include "store/BWFirebaseNodeForm.h"

#include <QStringList>
#include <cmath>

#include "platform/PackedList.h"
#include "store/BWBillRecordKeys.h"

namespace {

// The notes of StoredTypes: the stored type of a value whose node form reads
// back as another, or what the node carries that the record lacks.
const QString RealNote = QStringLiteral("real");
const QString IntegerNote = QStringLiteral("integer");
const QString DateNote = QStringLiteral("date");
const QString DataNote = QStringLiteral("data");
const QString EmptyListNote = QStringLiteral("list");   // the server drops empty containers
const QString EmptyMapNote = QStringLiteral("map");
const QString AbsentNote = QStringLiteral("absent");    // the Amount 0 of a payment without one

// StoredTypes holds the notes of the record and its ModificationStamp: a
// peer that passes StoredTypes on unread and changes the record changes the
// stamp, and the notes, made for another content, are passed over.
const QString NotesKey = QStringLiteral("Types");
const QString NotesStampKey = QStringLiteral("Stamp");

// Where a value sits decides which of its keys hold dates.
enum class Level { Record, PaymentList, Payment, Other };

const QStringList& dateKeys(Level level)
{
    static const QStringList ofRecord = {BillKeys::DueDate, BillKeys::LastPayment, BillKeys::SyncModificationDate,
                                         BillKeys::DueDateBeforeArchive};
    static const QStringList ofPayment = {PaymentKeys::Date, PaymentKeys::DueDateBeforePayment};
    static const QStringList none;
    return level == Level::Record ? ofRecord : level == Level::Payment ? ofPayment : none;
}

Level memberLevel(Level level, const QString& key)
{
    return level == Level::Record && key == BillKeys::PaymentList ? Level::PaymentList : Level::Other;
}

Level elementLevel(Level level)
{
    return level == Level::PaymentList ? Level::Payment : Level::Other;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isWhole(double number)
{
    return std::isfinite(number) && number == std::trunc(number);
}

// A value in node form, with the note it needs to come back (none: invalid).
struct Encoded
{
    QVariant value;
    QVariant note;
};

Encoded encode(const QVariant& value, Level level, bool atDateKey);

Encoded encodeMap(const QVariantMap& map, Level level)
{
    if (map.isEmpty())
        return {QVariantMap(), EmptyMapNote};
    QVariantMap node, notes;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const Encoded member = encode(it.value(), memberLevel(level, it.key()), dateKeys(level).contains(it.key()));
        node.insert(it.key(), member.value);
        if (member.note.isValid())
            notes.insert(it.key(), member.note);
    }
    // Peers read every payment's Amount as a number.
    if (level == Level::Payment && !map.contains(PaymentKeys::Amount)) {
        node.insert(PaymentKeys::Amount, qlonglong(0));
        notes.insert(PaymentKeys::Amount, AbsentNote);
    }
    return {node, notes.isEmpty() ? QVariant() : QVariant(notes)};
}

// The notes of a list go by position, as text: the server keeps an object
// of numeric keys, or gives it back as an array with gaps.
Encoded encodeList(const QVariantList& list, Level level)
{
    if (list.isEmpty())
        return {QVariantList(), EmptyListNote};
    QVariantList node;
    QVariantMap notes;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Encoded element = encode(list.at(i), elementLevel(level), false);
        node.append(element.value);
        if (element.note.isValid())
            notes.insert(QString::number(i), element.note);
    }
    return {node, notes.isEmpty() ? QVariant() : QVariant(notes)};
}

Encoded encode(const QVariant& value, Level level, bool atDateKey)
{
    // Payments as a read file holds them: JSON knows nothing of the packed form.
    if (const PackedList* packed = PackedList::in(value))
        return encodeList(packed->unpacked(), level);
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return {BWFirebaseNodeForm::secondsOf(value.toDateTime()), atDateKey ? QVariant() : QVariant(DateNote)};
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        return {number, atDateKey || isWhole(number) ? QVariant(RealNote) : QVariant()};
    }
    case QMetaType::QByteArray:
        return {QString::fromLatin1(value.toByteArray().toBase64()), DataNote};
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return encodeList(value.toList(), level);
    case QMetaType::QVariantMap:
        return encodeMap(value.toMap(), level);
    default:
        if (isNumber(value))
            return {value.toLongLong(), atDateKey ? QVariant(IntegerNote) : QVariant()};
        return {value, {}};
    }
}

QVariant decode(const QVariant& value, const QVariant& note, Level level, bool atDateKey);

QVariant noteOfElement(const QVariant& notes, qsizetype index)
{
    return notes.typeId() == QMetaType::QVariantList ? notes.toList().value(index)
                                                     : notes.toMap().value(QString::number(index));
}

QVariantList decodeList(const QVariantList& list, const QVariant& notes, Level level)
{
    QVariantList record;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QVariant element = decode(list.at(i), noteOfElement(notes, i), elementLevel(level), false);
        if (element.isValid())
            record.append(element);
    }
    return record;
}

// What the node carries for a member that the record does not hold, or
// lacks of one that it does.
void applyMemberNote(QVariantMap& record, const QString& key, const QString& note)
{
    const QVariant value = record.value(key);
    if (note == EmptyListNote && !value.isValid())
        record.insert(key, QVariantList());
    else if (note == EmptyMapNote && !value.isValid())
        record.insert(key, QVariantMap());
    else if (note == AbsentNote && isNumber(value) && value.toDouble() == 0.0)
        record.remove(key);
}

QVariantMap decodeMap(const QVariantMap& node, const QVariantMap& notes, Level level)
{
    QVariantMap record;
    for (auto it = node.cbegin(); it != node.cend(); ++it) {
        if (level == Level::Record && it.key() == BillKeys::FirebaseStoredTypes)
            continue;
        const QVariant member =
            decode(it.value(), notes.value(it.key()), memberLevel(level, it.key()), dateKeys(level).contains(it.key()));
        if (member.isValid())
            record.insert(it.key(), member);
    }
    for (auto it = notes.cbegin(); it != notes.cend(); ++it)
        applyMemberNote(record, it.key(), it.value().toString());
    return record;
}

QVariant decodeNumber(const QVariant& number, const QString& note, bool atDateKey)
{
    const double value = number.toDouble();
    if (note == RealNote)
        return value;
    if (note == IntegerNote && isWhole(value))
        return number.toLongLong();
    if ((atDateKey || note == DateNote) && std::isfinite(value))
        return BWFirebaseNodeForm::dateOfSeconds(value);
    return number;
}

QVariant decode(const QVariant& value, const QVariant& note, Level level, bool atDateKey)
{
    const QString noteName = note.typeId() == QMetaType::QString ? note.toString() : QString();
    if (isNumber(value))
        return decodeNumber(value, noteName, atDateKey);
    switch (value.typeId()) {
    case QMetaType::QString:
        if (noteName == DataNote) {
            const auto data = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
            if (data)
                return *data;
        }
        return value;
    case QMetaType::QVariantList:
        return decodeList(value.toList(), note, level);
    case QMetaType::QVariantMap:
        return decodeMap(value.toMap(), note.toMap(), level);
    case QMetaType::Nullptr:
        return {};  // JSON's null: nothing stored
    default:
        return value;
    }
}

}  // namespace

QVariantMap BWFirebaseNodeForm::nodeOf(const QVariantMap& storedRecord)
{
    QVariantMap record = storedRecord;
    record.remove(BillKeys::FirebaseStoredTypes);
    const Encoded node = encodeMap(record, Level::Record);
    QVariantMap value = node.value.toMap();
    if (node.note.typeId() != QMetaType::QVariantMap)
        return value;
    QVariantMap storedTypes{{NotesKey, node.note}};
    if (record.contains(BillKeys::ModificationStamp))
        storedTypes.insert(NotesStampKey, record.value(BillKeys::ModificationStamp));
    value.insert(BillKeys::FirebaseStoredTypes, storedTypes);
    return value;
}

QVariantMap BWFirebaseNodeForm::recordOf(const QVariantMap& node)
{
    const QVariantMap storedTypes = node.value(BillKeys::FirebaseStoredTypes).toMap();
    const bool madeForThisContent = storedTypes.value(NotesStampKey) == node.value(BillKeys::ModificationStamp);
    return decodeMap(node, madeForThisContent ? storedTypes.value(NotesKey).toMap() : QVariantMap(), Level::Record);
}

double BWFirebaseNodeForm::secondsOf(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime BWFirebaseNodeForm::dateOfSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
}
