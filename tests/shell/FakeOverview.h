#pragma once

#include "FakeWidgets.h"

#include "platform/UserActivity.h"
#include "screens/BWOverviewScreen.h"
#include "store/BWBill.h"
#include "store/BWBillRecordKeys.h"
#include "store/BWBillsLoader.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

#include <memory>
#include <optional>

// The overview: a table of the loaded rows, and a record of the shell's calls.
class FakeOverview : public BWOverviewScreen
{
public:
    explicit FakeOverview(const BWStoreEnvironment& env)
        : m_env(env)
    {
        m_table->setModel(&m_model);
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    // Rows whose name contains this text are shown; "" shows all.
    QString searchText;
    int loadCount = 0;
    QStringList loadedGroups;
    int editCount = 0;
    int deleteCount = 0;
    int clearActionsMenuCount = 0;
    std::optional<QVariantMap> actionMenuRecord;
    MenuItems handedMenuItems;

    void loadOverview() override { loadOverviewForBills(IndexKeys::ActiveBills, QString()); }
    void loadOverviewForBills(const QString& group, const QString& tag) override
    {
        ++loadCount;
        loadedGroups.append(group);
        m_withIncome = BWBillsLoader(m_env).loadBillsInGroup(group, tag, true).value_or(QVariantList());
        m_dataSource = m_withIncome;
        m_filtered.clear();
        for (const QVariant& record : m_dataSource) {
            if (record.toMap().value(BillKeys::Name).toString().contains(searchText))
                m_filtered.append(record);
        }
        m_model.setRowCount(int(m_filtered.size()));
        m_model.setColumnCount(2);
        m_activity = std::make_unique<UserActivity>(QStringLiteral("com.Bramwick.Orvane.allbills"));
        m_activity->becomeCurrent();
    }
    QList<int> shownListModes;
    void showListMode(int index) override
    {
        shownListModes.append(index);
        loadOverview();
    }
    void showAllBills() override
    {
        searchText.clear();
        loadOverview();
    }

    QVariantList dataSource() const override { return m_dataSource; }
    // Lists these rows in place of those loaded (a repeating bill's rows).
    void listRows(const QVariantList& rows) { m_dataSource = rows; }
    QVariantList dataSourceFiltered() const override { return m_filtered; }
    QVariantList dataSourceWithIncome() const override { return m_withIncome; }
    QAbstractItemView* billTable() const override { return m_table; }

    void editBillFromOverview() override { ++editCount; }
    void deleteBillFromOverview() override { ++deleteCount; }
    bool archiveBillFromOverview(int tag) override
    {
        bool written = tag == 0;
        for (const QString& billID : selectedBillIDs())
            written = tag == 0 && BWBill(m_env).archiveBillWithBid(billID) && written;
        return written;
    }
    bool restoreBillFromOverview() override
    {
        const QStringList ids = selectedBillIDs();
        bool written = !ids.isEmpty();
        for (const QString& billID : ids)
            written = BWBill(m_env).restoreBillWithBid(billID) && written;
        return written;
    }
    // The skips asked for, by the selected bill's id.
    QStringList skippedBills;
    bool skipFromActionsButtonMenu() override
    {
        skippedBills += selectedBillIDs();
        return true;
    }
    void setupActionButtonMenuForBill(const QVariantMap& record) override { actionMenuRecord = record; }
    void clearActionsMenu() override { ++clearActionsMenuCount; }
    void updateTableColumnVisibility() override {}

    QWidget* list() const override { return m_list; }
    QWidget* monthAtGlance() const override { return m_month; }
    void setSearchFieldShown(bool shown) override { m_searchField->setVisible(shown); }
    void focusSearchField() override { m_searchField->setFocus(); }
    QWidget* searchField() const { return m_searchField; }
    QAbstractButton* overviewButtonLog() const override { return m_overviewButtonLog; }
    QWidget* showAllButton() const override { return m_showAllButton; }
    QWidget* actionText() const override { return m_actionText; }
    QWidget* actionBox() const override { return m_actionBox; }
    UserActivity* activity() const override { return m_activity.get(); }

    // The fake keeps its own items for the enabling tests and records what
    // the shell hands over.
    void setMenuItems(const MenuItems& items) override { handedMenuItems = items; }
    MenuItems menuItems() const override
    {
        return {m_menuItemNew,    m_importMenuItem, m_import4MenuItem, m_import4MenuCustom, m_closeMenuItem,
                m_editBillButton, m_editBillMenu,   m_deleteBillMenu,  m_archiveBillMenu};
    }
    QAction* menuItemNew() const { return m_menuItemNew; }
    QAction* importMenuItem() const { return m_importMenuItem; }
    QAction* import4MenuItem() const { return m_import4MenuItem; }
    QAction* import4MenuCustom() const { return m_import4MenuCustom; }
    QAction* closeMenuItem() const { return m_closeMenuItem; }
    QAbstractButton* editBillButton() const { return m_editBillButton; }
    QAction* editBillMenu() const { return m_editBillMenu; }
    QAction* deleteBillMenu() const { return m_deleteBillMenu; }
    QAction* archiveBillMenu() const { return m_archiveBillMenu; }
    QList<QLineEdit*> amountFields() const override { return {m_amountField}; }

    // Selects the shown rows, as a click (and shift-clicks) would.
    void selectRows(const QList<int>& rows)
    {
        m_table->clearSelection();
        for (int row : rows) {
            m_table->selectionModel()->setCurrentIndex(m_model.index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    int selectedRow() const
    {
        const QModelIndexList rows = m_table->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
    int indexOfName(const QString& name) const
    {
        for (int row = 0; row < m_filtered.size(); ++row) {
            if (m_filtered.at(row).toMap().value(BillKeys::Name) == name)
                return row;
        }
        return -1;
    }

private:
    QStringList selectedBillIDs() const
    {
        QStringList ids;
        for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
            ids.append(m_filtered.at(index.row()).toMap().value(BillKeys::Bid).toString());
        return ids;
    }

    BWStoreEnvironment m_env;
    QVariantList m_dataSource;
    QVariantList m_filtered;
    QVariantList m_withIncome;
    std::unique_ptr<UserActivity> m_activity;
    QStandardItemModel m_model;
    FakeWidgets m_widgets;
    QTableView* m_table = m_widgets.make<QTableView>();
    QWidget* m_list = m_widgets.make<QWidget>(QSize(600, 400));
    QWidget* m_month = m_widgets.make<QWidget>(QSize(250, 400));
    QLineEdit* m_searchField = m_widgets.make<QLineEdit>();
    QPushButton* m_overviewButtonLog = m_widgets.make<QPushButton>();
    QPushButton* m_showAllButton = m_widgets.make<QPushButton>();
    QWidget* m_actionText = m_widgets.make<QWidget>();
    QWidget* m_actionBox = m_widgets.make<QWidget>();
    QAction* m_menuItemNew = m_widgets.make<QAction>();
    QAction* m_importMenuItem = m_widgets.make<QAction>();
    QAction* m_import4MenuItem = m_widgets.make<QAction>();
    QAction* m_import4MenuCustom = m_widgets.make<QAction>();
    QAction* m_closeMenuItem = m_widgets.make<QAction>();
    QPushButton* m_editBillButton = m_widgets.make<QPushButton>();
    QAction* m_editBillMenu = m_widgets.make<QAction>();
    QAction* m_deleteBillMenu = m_widgets.make<QAction>();
    QAction* m_archiveBillMenu = m_widgets.make<QAction>();
    QLineEdit* m_amountField = m_widgets.make<QLineEdit>();
};
