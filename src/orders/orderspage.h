#pragma once
// OrdersPage: the "Orders" tab of the main window. The orders list, the
// order editor with the product-ordered popup, New and Delete, and the
// income totals. Its handlers are named after their control and event.
//
// The page keeps its controls to itself; what the main window and the other
// pages need of it is OrdersPageInterface (mainwindow/pageinterfaces.h).
//
// A record page (mainwindow/recordpage.h) over GlobalModule::orders; its
// code: orderspage.cpp (its rules, layout table and event binding),
// orderslist.cpp, ordereditor.cpp and orderrecords.cpp.

#include "mainwindow/pageinterfaces.h"
#include "mainwindow/recordpage.h"
#include "store/records.h"

#include <memory>
#include <string>

class QLabel;
class QPushButton;

namespace platform {
class EditField;
class ListBox;
class PopupMenu;
} // namespace platform

using OrdersRecordPage = RecordPageOf<OrdersPageInterface, Order>;

class OrdersPage final : public OrdersRecordPage {
    Q_OBJECT
public:
    OrdersPage(MainWindow& window, QWidget* content);
    ~OrdersPage() override;

    // ---- What the main window hands over ----
    void openControls() override { OrdersListBox_Open(); }
    void refreshProductOrderedPopupMenu() override;
    int productPopupRowCount() const override;
    QString productPopupRowText(int row) const override;
    QString emailAddressText() const override;

    // ---- Flags ----
    // True while OrdersListBox_Change copies an order into the editor; the
    // editor's handlers and the popup store nothing meanwhile.
    bool orderIsLoading() const { return recordIsLoading(); }
    bool ordersListBoxHasFocus() const { return listHasFocus(); }

    // ---- Methods ----
    void refreshOrdersListBox() { refreshList(); }
    void enableOrderEditFields() { setEditorEnabled(true); }
    void disableOrderEditFields() { setEditorEnabled(false); }
    void createNewOrder() { createNewRecord(); }
    void deleteOrder() { deleteSelectedRecords(); }
    void updateTotalIncomeText();
    QString convertMonthValueToText(const QString& month);
    // Re-places order n by its order date and selects it again.
    void sortOrders(int n);

    // ---- Handlers ----
    void OrdersListBox_LostFocus();
    void OrdersListBox_GotFocus();
    void OrdersListBox_Open();
    bool OrdersListBox_SortColumn(int column);
    void OrdersListBox_Change();
    void OrderNumberEditField_TextChange();
    void ShippingNumberEditField_TextChange();
    void CustomerFirstNameEditField_TextChange();
    void CustomerLastNameEditField_TextChange();
    void CustomerAddressLine1EditField_TextChange();
    void CustomerAddressLine2EditField_TextChange();
    void CityEditField_TextChange();
    void StateEditField_TextChange();
    void ZipEditField_TextChange();
    void CountryEditField_TextChange();
    void emailAddressEditField_TextChange();
    void MonthOrderedEditField_LostFocus();
    void MonthOrderedEditField_TextChange();
    void DayOrderedEditField_LostFocus();
    void DayOrderedEditField_TextChange();
    void YearOrderedEditField_LostFocus();
    void YearOrderedEditField_TextChange();
    void MonthShippedEditField_TextChange();
    void DayShippedEditField_TextChange();
    void YearShippedEditField_TextChange();
    void QuantityEditField_TextChange();
    void AmountPaidEditField_LostFocus();
    void AmountPaidEditField_TextChange();
    void CustomerCommentEditField_TextChange();
    void NotesEditField_TextChange();
    void NewOrderButton_Action();
    void DeleteOrderButton_Action();
    void ProductOrderedPopupMenu_Change();
    // Got focus: every editor field records itself as the main window's
    // editFieldWithFocus.
    void OrderNumberEditField_GotFocus();
    void ShippingNumberEditField_GotFocus();
    void CustomerFirstNameEditField_GotFocus();
    void CustomerLastNameEditField_GotFocus();
    void CustomerAddressLine1EditField_GotFocus();
    void CustomerAddressLine2EditField_GotFocus();
    void CityEditField_GotFocus();
    void StateEditField_GotFocus();
    void ZipEditField_GotFocus();
    void CountryEditField_GotFocus();
    void emailAddressEditField_GotFocus();
    void MonthOrderedEditField_GotFocus();
    void DayOrderedEditField_GotFocus();
    void YearOrderedEditField_GotFocus();
    void MonthShippedEditField_GotFocus();
    void DayShippedEditField_GotFocus();
    void YearShippedEditField_GotFocus();
    void QuantityEditField_GotFocus();
    void AmountPaidEditField_GotFocus();
    void CustomerCommentEditField_GotFocus();
    void NotesEditField_GotFocus();

    void bindEvents() override;

protected:
    std::span<const controltable::Row> layoutTable() const override;
    platform::ListBox* list() const override { return OrdersListBox; }
    QPushButton* deleteButton() const override { return DeleteOrderButton; }

private:
    // ---- The record page's hooks ----
    // The list (orderslist.cpp): a row's cells, an order loaded into the
    // editor, and the income totals after loading and after a refill.
    QString cellText(const Order& order, int column) const override;
    void loadRecord(int index) override;
    void recordLoaded() override;
    void totalsAfterRefill() override;
    // Creating (orderrecords.cpp): a new order for today, numbered after the
    // orders there are; then focus, the Delete button and its date place.
    std::shared_ptr<Order> newRecord() override;
    void recordCreated(int count) override;

    // What one date field does beyond the protocol of the plain fields.
    struct DateRule {
        int cap = 0;                                  // 12 or 31; 0: no cap
        bool orderDate = false;                       // refreshes the date key
        bool shipDate = false;                        // writes the shipped mark
        platform::EditField* OrdersPage::*next = nullptr;  // moves on at two characters
        int nextSelection = 0;
        bool orderYear = false;                       // totals and re-placing at four characters
    };
    enum class Cell { None, Number, Name };

    // The document-changed flag and a menu re-evaluation.
    void markDocumentChanged();
    void plainFieldChanged(platform::EditField* field, Order::Field value, Cell cell);
    void dateFieldChanged(platform::EditField* field, Order::Field value, const DateRule& rule);
    void orderDateFieldLeft();

    // Up while the program itself selects rows of the product popup (its
    // refill), so that only the user's pick runs the popup's change.
    bool productPopupProgramSelection_ = false;

    // ---- Controls ----
    platform::ListBox* OrdersListBox = nullptr;
    platform::EditField* OrderNumberEditField = nullptr;
    platform::EditField* ShippingNumberEditField = nullptr;
    platform::EditField* CustomerFirstNameEditField = nullptr;
    platform::EditField* CustomerLastNameEditField = nullptr;
    platform::EditField* CustomerAddressLine1EditField = nullptr;
    platform::EditField* CustomerAddressLine2EditField = nullptr;
    platform::EditField* CityEditField = nullptr;
    platform::EditField* StateEditField = nullptr;
    platform::EditField* ZipEditField = nullptr;
    platform::EditField* CountryEditField = nullptr;
    platform::EditField* emailAddressEditField = nullptr;
    platform::EditField* MonthOrderedEditField = nullptr;
    platform::EditField* DayOrderedEditField = nullptr;
    platform::EditField* YearOrderedEditField = nullptr;
    platform::EditField* MonthShippedEditField = nullptr;
    platform::EditField* DayShippedEditField = nullptr;
    platform::EditField* YearShippedEditField = nullptr;
    platform::EditField* QuantityEditField = nullptr;
    platform::EditField* AmountPaidEditField = nullptr;
    platform::EditField* CustomerCommentEditField = nullptr;
    platform::EditField* NotesEditField = nullptr;
    QLabel* TotalIncomeText = nullptr;
    QPushButton* NewOrderButton = nullptr;
    QPushButton* DeleteOrderButton = nullptr;
    platform::PopupMenu* ProductOrderedPopupMenu = nullptr;
};
