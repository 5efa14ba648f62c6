#pragma once

#include <QDateTime>
#include <QVariant>
#include <QVariantMap>

// A stored bill record as the value of its Firebase node, and back, so that
// the record comes back byte for byte, of the types it is stored with.
//
// The node is the form every peer reads: the record's dates (DueDate,
// LastPayment, SyncModificationDate, DueDateBeforeArchive, and each
// payment's Date and DueDateBeforePayment) as seconds since 1970, and
// Amount 0 in a payment that has none. Everything else passes as JSON
// carries it, which cannot tell a real of whole value from an integer, has
// no dates or data, and loses empty containers on the server. What the JSON
// does not tell goes along in the node's StoredTypes, a tree that mirrors
// the record and names the stored type of each value that would come back
// otherwise. A peer that does not know it reads the node as before; notes
// made for another content of the record, or that no longer fit their
// value, are passed over.
class BWFirebaseNodeForm
{
public:
    static QVariantMap nodeOf(const QVariantMap& storedRecord);
    // The record of a node, written by this version or by an earlier one:
    // a date or key the node lacks stays out.
    static QVariantMap recordOf(const QVariantMap& node);

    // The one conversion of dates to and from the node's numbers.
    static double secondsOf(const QDateTime& date);
    static QDateTime dateOfSeconds(double seconds);
};
