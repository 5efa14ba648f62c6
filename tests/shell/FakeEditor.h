#pragma once

#include "FakeWidgets.h"

#include "screens/BWBillEditorScreen.h"
#include "store/BWBill.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

// The bill editor: the popovers it was asked for, its saves told by hand.
class FakeEditor : public BWBillEditorScreen
{
public:
    explicit FakeEditor(const BWStoreEnvironment& env)
        : m_env(env)
    {
    }

    struct PopoverRequest
    {
        QString kind;   // "new bill", "savings goal", "edit", "delete"
        QString billID;
        QWidget* anchor = nullptr;
    };
    std::vector<PopoverRequest> requests;
    QVariantList listOfActiveBills;

    void createNewBill(QWidget* anchor) override { requests.push_back({QStringLiteral("new bill"), {}, anchor}); }
    void createNewSavingsGoal(QWidget* anchor) override
    {
        requests.push_back({QStringLiteral("savings goal"), {}, anchor});
    }
    void showEditPopoverForBill(const QString& billID, const QRect&, QWidget* view) override
    {
        requests.push_back({QStringLiteral("edit"), billID, view});
        m_editorPopover->show();
    }
    void showDeletePopoverForBill(const QString& billID, const QRect&, QWidget* view) override
    {
        requests.push_back({QStringLiteral("delete"), billID, view});
        m_editorPopover->show();
    }
    bool restoreBill(const QString& billID) override { return BWBill(m_env).restoreBillWithBid(billID); }
    void setListOfActiveBills(const QVariantList& bills) override { listOfActiveBills = bills; }

    // What the editor announces after each save, delete or archive.
    std::function<void()> itemChanged;
    // The delete popover's Delete button.
    void confirmDelete()
    {
        BWBill(m_env).deleteBillWithBid(requests.back().billID);
        m_editorPopover->close();
        itemChanged();
    }
    // A save in the edit popover.
    void saveEdits()
    {
        m_editorPopover->close();
        itemChanged();
    }

    void closePopover() override { m_editorPopover->close(); }
    QWidget* editorPopover() const { return m_editorPopover; }
    QWidget* overviewNewBillButton() const override { return m_overviewNewBillButton; }
    QList<QLineEdit*> amountFields() const override { return {}; }

private:
    BWStoreEnvironment m_env;
    FakeWidgets m_widgets;
    QWidget* m_editorPopover = m_widgets.popover();
    QPushButton* m_overviewNewBillButton = m_widgets.make<QPushButton>();
};
