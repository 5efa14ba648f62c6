#pragma once

// What every computer's bills must come to, worked out apart from the
// program's own merging: every change a computer makes is taken down with
// the stamp it carries, and the bills are what the rules make of all of them.
//
// - a field is the value of its latest change, by stamp (absent when that
//   change took it out);
// - the payments are every payment logged anywhere, less those removed
//   anywhere (by id); of a payment edited apart, its latest edit;
// - a bill is deleted when every change in it was in a deleting computer's
//   file when it deleted the bill (a deletion of a bill it knew only by its
//   id: every change stamped before the deletion);
// - Balance is the balance last set, less what each payment logged after it
//   took off, plus what each payment logged before it and removed after it
//   had taken off.
// - a change a computer stamped while its clock ran far ahead counts as made
//   when it sent it again, stamped anew, once set right.
//
// Changes are read off a computer's own bill file just before and just after
// each of its operations, which nothing else writes meanwhile: each stamp
// that is new in the file and new to the model is a change of that
// operation. The model also checks what such a stamp must be: later than
// every stamp the file held before.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class SyncModel
{
public:
    // Whether two values of a field are the same value.
    using SameValue = std::function<bool(const QVariant&, const QVariant&)>;
    // Stamp -> value: every change of one field, payment or removal. A change
    // sent again may come to be stamped before one that it had overridden.
    using Versions = QMap<QString, QVariant>;

    // Takes down the changes an operation made to one bill's file; `before`
    // is empty for a new bill, `after` empty for a file that went. Answers
    // what is wrong with the stamps, or "".
    QString takeChange(const QString& billID, const QVariantMap& before, const QVariantMap& after);

    QStringList billIDs() const { return m_bills.keys(); }

    bool isDeleted(const QString& billID) const;

    // The payments the bill holds, by id.
    QMap<QString, QVariantMap> payments(const QString& billID) const;

    double balance(const QString& billID) const;

    // What of a computer's file differs from the model, or "".
    QString differenceFrom(const QString& billID, const QVariantMap& stored, const SameValue& sameValue) const;

private:
    struct Field
    {
        QString stamp;
        QVariant value;  // invalid: taken out
    };
    struct Bill
    {
        QMap<QString, Versions> fieldChanges, paymentVersions, removals;
        QMap<QString, Field> fields;  // the latest of each field's changes
        QMap<QString, QStringList> followed;  // of each change's stamp: the stamps its file held before
        QMap<QString, QVariantMap> payments;
        QMap<QString, QString> removed;
        QSet<QString> deletions;
        QSet<QString> seen;  // every change in the deleting computers' files
        QString seenBefore;  // every change stamped before this one counts as seen
    };

    QMap<QString, Bill> m_bills;
};
