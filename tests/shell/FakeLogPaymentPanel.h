#pragma once

#include "FakeWidgets.h"

#include "screens/BWLogPaymentScreen.h"

#include <QLineEdit>
#include <QStringList>

#include <functional>

// The log-payment panel: each opening, for which bill and of which kind.
class FakeLogPaymentPanel : public BWLogPaymentScreen
{
public:
    // The bill and the kind of each opening of the panel.
    QStringList shownForBids;
    QList<PaymentKind> shownKinds;
    // What the panel announces after a stored payment.
    std::function<void()> paymentLogged;

    QString bid() const override { return m_bid; }
    void setBid(const QString& billID) override { m_bid = billID; }
    void showLogPaymentWindow(PaymentKind kind) override
    {
        shownForBids.append(m_bid);
        shownKinds.append(kind);
    }
    QLineEdit* amountPaidField() const override { return m_amountPaidField; }

private:
    QString m_bid;
    FakeWidgets m_widgets;
    QLineEdit* m_amountPaidField = m_widgets.make<QLineEdit>();
};
