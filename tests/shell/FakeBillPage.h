#pragma once

#include "FakeWidgets.h"

#include "platform/UserActivity.h"
#include "screens/BWBillDetailScreen.h"
#include "store/BWBillRecordKeys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The bill page: the bill it was asked to show, and its panes and popovers.
class FakeBillPage : public BWBillDetailScreen
{
public:
    QStringList loadedIDs;
    int showWebViewCount = 0;
    int finishShowingWebsiteCount = 0;
    int hideWebViewCount = 0;
    int graphResizingCount = 0;
    int graphHeightCount = 0;
    int clearActionsMenuCount = 0;

    void loadBillWithID(const QString& billID) override
    {
        loadedIDs.append(billID);
        m_currentBillID = billID;
    }
    void loadBillWithDictionary(const QVariantMap& record) override
    {
        loadedIDs.append(record.value(BillKeys::Bid).toString());
        m_currentBillID = record.value(BillKeys::Bid).toString();
    }
    void showWebView() override { ++showWebViewCount; }
    void finishShowingWebsite() override { ++finishShowingWebsiteCount; }
    void hideWebView() override { ++hideWebViewCount; }
    void setGraphResizing() override { ++graphResizingCount; }
    void setGraphHeight() override { ++graphHeightCount; }

    QString currentBillID() const override { return m_currentBillID; }
    int dataPosition() const override { return m_dataPosition; }
    void setDataPosition(int position) override { m_dataPosition = position; }
    UserActivity* activity() const override { return m_activity.get(); }
    void setActivity(std::shared_ptr<UserActivity> activity) override
    {
        everyActivity.push_back(activity);
        m_activity = std::move(activity);
    }
    // Every activity the page was given, kept for looking at later.
    std::vector<std::shared_ptr<UserActivity>> everyActivity;

    QWidget* stickyNote() const override { return m_stickyNote; }
    QWidget* billHeader() const override { return m_billHeader; }
    QWidget* statisticsView() const override { return m_statisticsView; }
    QWidget* paymentHistory() const override { return m_paymentHistory; }
    QWidget* webViewContainer() const override { return m_webViewContainer; }
    QAbstractButton* nextBillButton() const override { return m_nextBillButton; }
    QAbstractButton* previousBillButton() const override { return m_previousBillButton; }
    QAbstractButton* logPaymentButtonDetail() const override { return m_logPaymentButtonDetail; }
    QWidget* actionsPopupButton() const override { return m_actionsPopupButton; }
    void clearActionsMenu() override { ++clearActionsMenuCount; }
    void showSkipPaymentPopover(QWidget*) override { m_skipPaymentPopover->show(); }
    void closePopovers() override
    {
        for (QWidget* popover : popovers())
            popover->close();
    }
    QList<QLineEdit*> amountFields() const override { return {}; }

    QWidget* paymentEditorPopover() const { return m_paymentEditorPopover; }
    QWidget* stickyEditorPopover() const { return m_stickyEditorPopover; }
    QWidget* notesEditorPopover() const { return m_notesEditorPopover; }
    QWidget* skipPaymentPopover() const { return m_skipPaymentPopover; }
    QList<QWidget*> popovers() const
    {
        return {m_paymentEditorPopover, m_stickyEditorPopover, m_notesEditorPopover, m_skipPaymentPopover};
    }

    // What the page announces after a save in one of its popovers.
    std::function<void()> billChanged;

private:
    QString m_currentBillID;
    int m_dataPosition = 0;
    std::shared_ptr<UserActivity> m_activity;
    FakeWidgets m_widgets;
    QWidget* m_stickyNote = m_widgets.make<QWidget>(QSize(250, 300));
    QWidget* m_billHeader = m_widgets.make<QWidget>(QSize(500, 80));
    QWidget* m_statisticsView = m_widgets.make<QWidget>(QSize(500, 150));
    QWidget* m_paymentHistory = m_widgets.make<QWidget>(QSize(500, 200));
    QWidget* m_webViewContainer = m_widgets.make<QWidget>(QSize(700, 500));
    QPushButton* m_nextBillButton = m_widgets.make<QPushButton>();
    QPushButton* m_previousBillButton = m_widgets.make<QPushButton>();
    QPushButton* m_logPaymentButtonDetail = m_widgets.make<QPushButton>();
    QPushButton* m_actionsPopupButton = m_widgets.make<QPushButton>();
    QWidget* m_paymentEditorPopover = m_widgets.popover();
    QWidget* m_stickyEditorPopover = m_widgets.popover();
    QWidget* m_notesEditorPopover = m_widgets.popover();
    QWidget* m_skipPaymentPopover = m_widgets.popover();
};
