// The Orders tab: its rows of the layout table and the binding of its
// control events to their handlers.

#include "orders/orderspage.h"

#include "mainwindow/mainwindow.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "store/globalmodule.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The orders list reads the clock on every row while the progress window
// shows, and counts the remaining orders down from the count it started
// with. A refill that leaves no order keeps the editor as it was.
const RecordPageRules kRules{
    .refillCaption = QStringLiteral("Order orders Remaining to be displayed:"),
    .refillTitle = QStringLiteral("Displaying Order orders"),
    .rowsPerClockReading = 1,
    .remainingFromFirstCount = true,
    .emptyRefillSwitchesEditorOff = false,
    .deletionSwitchesButtonOffBelowTwo = true,
    .refillFailed = QStringLiteral("Exception at refreshordersListBox."),
    .loadFailed = QStringLiteral("Exception at ordersListBox.change."),
    .createFailed = QStringLiteral("Exception at CreateNewOrder"),
    .deleteFailed = QStringLiteral("Exception at DeleteOrder"),
};

} // namespace

// Hands the base record page the window, the content widget, the shared orders store and kRules.
// The refill's captions, the failure messages and the switches for progress counting, empty
// refills and the Delete button all come from that one file-scope table. kRules has static
// storage, so it outlives the page.
OrdersPage::OrdersPage(MainWindow& window, QWidget* content)
    : OrdersRecordPage(window, content, GlobalModule::orders, kRules)
{
    // A fixed object name lets Qt lookups such as findChild, and style sheets, reach the page by
    // name.
    setObjectName(QStringLiteral("OrdersPage"));
}

// Defaulted out of line; this definition adds no teardown beyond what the members and the base do.
OrdersPage::~OrdersPage() = default;

// Describes all 48 controls of the tab as data. Each row gives a number, the control's name, the
// member pointer it is stored in (bind), its kind, four rectangle numbers, its lock edges and its
// tab position. Rows can also carry text, flags, help, list columns and a maximum length. The
// static texts have no bind, so the page keeps no pointer to them. Tab positions run from 0 to 47
// in table order, so inserting a row means renumbering every tab after it.
std::span<const controltable::Row> OrdersPage::layoutTable() const
{
    // EditorGroup: the controls the editor's enabling switches together.
    // HiddenWhileLoading: the controls that give way to the progress display.
    using namespace controltable;
    // Static so that the span returned below points into storage that outlives the call; a local
    // array would leave the caller a dangling span. The list is locked on all four edges, the
    // editor controls on the right, the two buttons on the bottom, and the totals on the right and
    // bottom. The list, both buttons and TotalIncomeText lack EditorGroup, so switching the editor
    // off leaves them alone. TotalIncomeText alone lacks HiddenWhileLoading, so it stays shown
    // while the other controls give way. Delete starts Disabled.
    static const Row rows[] = {
        {.number = 2, .name = "OrdersListBox", .bind = member<&OrdersPage::OrdersListBox>, .kind = Kind::ListBox,
         .rect = {39, 54, 343, 540}, .locks = L | T | R | B, .tab = 0, .flags = HiddenWhileLoading,
         .help = "Select an order to view its details", .columns = "62,*,65"},
        {.number = 3, .name = "OrderNumberEditField", .bind = member<&OrdersPage::OrderNumberEditField>,
         .kind = Kind::EditField, .rect = {465, 54, 100, 22}, .locks = R, .tab = 1,
         .flags = EditorGroup | HiddenWhileLoading},
        {.number = 4, .name = "ShippingNumberEditField", .bind = member<&OrdersPage::ShippingNumberEditField>,
         .kind = Kind::EditField, .rect = {657, 54, 100, 22}, .locks = R, .tab = 2,
         .flags = EditorGroup | HiddenWhileLoading},
        {.number = 5, .name = "CustomerFirstNameEditField", .bind = member<&OrdersPage::CustomerFirstNameEditField>,
         .kind = Kind::EditField, .rect = {409, 110, 145, 22}, .locks = R, .tab = 3,
         .flags = EditorGroup | HiddenWhileLoading, .help = "First name"},
        {.number = 6, .name = "CustomerLastNameEditField", .bind = member<&OrdersPage::CustomerLastNameEditField>,
         .kind = Kind::EditField, .rect = {566, 110, 191, 22}, .locks = R, .tab = 4,
         .flags = EditorGroup | HiddenWhileLoading, .help = "Last Name"},
        {.number = 7, .name = "CustomerAddressLine1EditField",
         .bind = member<&OrdersPage::CustomerAddressLine1EditField>, .kind = Kind::EditField,
         .rect = {409, 143, 348, 22}, .locks = R, .tab = 5, .flags = EditorGroup | HiddenWhileLoading,
         .help = "Address line 1"},
        {.number = 8, .name = "CustomerAddressLine2EditField",
         .bind = member<&OrdersPage::CustomerAddressLine2EditField>, .kind = Kind::EditField,
         .rect = {409, 175, 348, 22}, .locks = R, .tab = 6, .flags = EditorGroup | HiddenWhileLoading,
         .help = "Address line 2"},
        {.number = 9, .name = "CityEditField", .bind = member<&OrdersPage::CityEditField>, .kind = Kind::EditField,
         .rect = {409, 227, 179, 22}, .locks = R, .tab = 7, .flags = EditorGroup | HiddenWhileLoading},
        {.number = 10, .name = "StateEditField", .bind = member<&OrdersPage::StateEditField>, .kind = Kind::EditField,
         .rect = {600, 227, 73, 22}, .locks = R, .tab = 8, .flags = EditorGroup | HiddenWhileLoading},
        {.number = 11, .name = "ZipEditField", .bind = member<&OrdersPage::ZipEditField>, .kind = Kind::EditField,
         .rect = {684, 227, 73, 22}, .locks = R, .tab = 9, .flags = EditorGroup | HiddenWhileLoading},
        {.number = 12, .name = "CountryEditField", .bind = member<&OrdersPage::CountryEditField>,
         .kind = Kind::EditField, .rect = {409, 283, 132, 22}, .locks = R, .tab = 10,
         .flags = EditorGroup | HiddenWhileLoading},
        {.number = 13, .name = "emailAddressEditField", .bind = member<&OrdersPage::emailAddressEditField>,
         .kind = Kind::EditField, .rect = {551, 283, 206, 22}, .locks = R, .tab = 11,
         .flags = EditorGroup | HiddenWhileLoading},
        {.number = 14, .name = "MonthOrderedEditField", .bind = member<&OrdersPage::MonthOrderedEditField>,
         .kind = Kind::EditField, .rect = {488, 373, 25, 22}, .locks = R, .tab = 12,
         .flags = AlignRight | EditorGroup | HiddenWhileLoading, .maxLength = 2},
        {.number = 15, .name = "DayOrderedEditField", .bind = member<&OrdersPage::DayOrderedEditField>,
         .kind = Kind::EditField, .rect = {531, 373, 25, 22}, .locks = R, .tab = 13,
         .flags = AlignRight | EditorGroup | HiddenWhileLoading, .maxLength = 2},
        {.number = 16, .name = "YearOrderedEditField", .bind = member<&OrdersPage::YearOrderedEditField>,
         .kind = Kind::EditField, .rect = {574, 373, 42, 22}, .locks = R, .tab = 14,
         .flags = AlignRight | EditorGroup | HiddenWhileLoading, .maxLength = 4},
        {.number = 17, .name = "MonthShippedEditField", .bind = member<&OrdersPage::MonthShippedEditField>,
         .kind = Kind::EditField, .rect = {488, 402, 25, 22}, .locks = R, .tab = 15,
         .flags = AlignRight | EditorGroup | HiddenWhileLoading, .maxLength = 2},
        {.number = 18, .name = "DayShippedEditField", .bind = member<&OrdersPage::DayShippedEditField>,
         .kind = Kind::EditField, .rect = {531, 402, 25, 22}, .locks = R, .tab = 16,
         .flags = AlignRight | EditorGroup | HiddenWhileLoading, .maxLength = 2},
        {.number = 19, .name = "YearShippedEditField", .bind = member<&OrdersPage::YearShippedEditField>,
         .kind = Kind::EditField, .rect = {574, 402, 42, 22}, .locks = R, .tab = 17,
         .flags = AlignRight | EditorGroup | HiddenWhileLoading, .maxLength = 4},
        {.number = 20, .name = "QuantityEditField", .bind = member<&OrdersPage::QuantityEditField>,
         .kind = Kind::EditField, .rect = {697, 373, 60, 22}, .locks = R, .tab = 18,
         .flags = EditorGroup | HiddenWhileLoading, .maxLength = 5},
        {.number = 21, .name = "AmountPaidEditField", .bind = member<&OrdersPage::AmountPaidEditField>,
         .kind = Kind::EditField, .rect = {697, 402, 60, 22}, .locks = R, .tab = 19,
         .flags = AlignLeft | EditorGroup | HiddenWhileLoading},
        {.number = 22, .name = "CustomerCommentEditField", .bind = member<&OrdersPage::CustomerCommentEditField>,
         .kind = Kind::EditField, .rect = {409, 465, 348, 22}, .locks = R, .tab = 20,
         .flags = EditorGroup | HiddenWhileLoading},
        {.number = 23, .name = "NotesEditField", .bind = member<&OrdersPage::NotesEditField>, .kind = Kind::EditField,
         .rect = {409, 521, 348, 22}, .locks = R, .tab = 21, .flags = EditorGroup | HiddenWhileLoading},
        {.number = 24, .name = "s3", .kind = Kind::StaticText, .rect = {409, 86, 193, 20}, .locks = R, .tab = 22,
         .text = "Customer Name and Address:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 25, .name = "s4", .kind = Kind::StaticText, .rect = {409, 204, 56, 20}, .locks = R, .tab = 23,
         .text = "City:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 26, .name = "s5", .kind = Kind::StaticText, .rect = {600, 204, 110, 20}, .locks = R, .tab = 24,
         .text = "State:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 27, .name = "s7", .kind = Kind::StaticText, .rect = {409, 260, 56, 20}, .locks = R, .tab = 25,
         .text = "Country:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 28, .name = "S17", .kind = Kind::StaticText, .rect = {409, 439, 139, 20}, .locks = R, .tab = 26,
         .text = "Customer Comment:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 29, .name = "s8", .kind = Kind::StaticText, .rect = {409, 373, 74, 20}, .locks = R, .tab = 27,
         .text = "Order Date:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 30, .name = "S13", .kind = Kind::StaticText, .rect = {520, 372, 15, 20}, .locks = R, .tab = 28,
         .text = "/", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 31, .name = "S14", .kind = Kind::StaticText, .rect = {562, 372, 15, 20}, .locks = R, .tab = 29,
         .text = "/", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 32, .name = "s10", .kind = Kind::StaticText, .rect = {495, 350, 15, 20}, .locks = R, .tab = 30,
         .text = "M", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 33, .name = "S11", .kind = Kind::StaticText, .rect = {539, 350, 15, 20}, .locks = R, .tab = 31,
         .text = "D", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 34, .name = "S12", .kind = Kind::StaticText, .rect = {582, 350, 15, 20}, .locks = R, .tab = 32,
         .text = "Y", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 35, .name = "S9", .kind = Kind::StaticText, .rect = {409, 403, 74, 20}, .locks = R, .tab = 33,
         .text = "Ship Date:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 36, .name = "S16", .kind = Kind::StaticText, .rect = {520, 402, 15, 20}, .locks = R, .tab = 34,
         .text = "/", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 37, .name = "S15", .kind = Kind::StaticText, .rect = {562, 402, 15, 20}, .locks = R, .tab = 35,
         .text = "/", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 38, .name = "s6", .kind = Kind::StaticText, .rect = {684, 204, 80, 20}, .locks = R, .tab = 36,
         .text = "Zip Code:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 39, .name = "s1", .kind = Kind::StaticText, .rect = {409, 54, 50, 20}, .locks = R, .tab = 37,
         .text = "Order #:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 40, .name = "S18", .kind = Kind::StaticText, .rect = {551, 259, 139, 20}, .locks = R, .tab = 38,
         .text = "E-Mail Address:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 41, .name = "s2", .kind = Kind::StaticText, .rect = {410, 322, 120, 20}, .locks = R, .tab = 39,
         .text = "Product Ordered:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 42, .name = "NewOrderButton", .bind = member<&OrdersPage::NewOrderButton>,
         .kind = Kind::PushButton, .rect = {189, 610, 135, 20}, .locks = B, .tab = 40, .text = "New Order",
         .flags = HiddenWhileLoading},
        {.number = 43, .name = "DeleteOrderButton", .bind = member<&OrdersPage::DeleteOrderButton>,
         .kind = Kind::PushButton, .rect = {39, 610, 135, 20}, .locks = B, .tab = 41, .text = "Delete Order",
         .flags = Disabled | HiddenWhileLoading},
        {.number = 54, .name = "ProductOrderedPopupMenu", .bind = member<&OrdersPage::ProductOrderedPopupMenu>,
         .kind = Kind::PopupMenu, .rect = {534, 321, 223, 21}, .locks = R, .tab = 42,
         .flags = EditorGroup | HiddenWhileLoading},
        {.number = 59, .name = "s19", .kind = Kind::StaticText, .rect = {577, 55, 76, 20}, .locks = R, .tab = 43,
         .text = "Shipping #:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 60, .name = "S20", .kind = Kind::StaticText, .rect = {633, 373, 64, 20}, .locks = R, .tab = 44,
         .text = "Quantity:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 61, .name = "S21", .kind = Kind::StaticText, .rect = {409, 495, 139, 20}, .locks = R, .tab = 45,
         .text = "Notes:", .flags = EditorGroup | HiddenWhileLoading},
        {.number = 66, .name = "S22", .kind = Kind::StaticText, .rect = {611, 402, 80, 20}, .locks = R, .tab = 46,
         .text = "Amt. Paid:", .flags = AlignRight | EditorGroup | HiddenWhileLoading},
        {.number = 85, .name = "TotalIncomeText", .bind = member<&OrdersPage::TotalIncomeText>,
         .kind = Kind::StaticText, .rect = {409, 551, 348, 60}, .locks = R | B, .tab = 47,
         .flags = Multiline | AlignRight},
    };
    // The span is built over the whole array, its size taken from the array's type. Month and day
    // fields take at most 2 characters and years at most 4, the lengths at which the header's
    // DateRule moves on and re-places. The quantity takes at most 5. The list's columns entry has
    // three parts, one for each heading that OrdersListBox_Open sets.
    return rows;
}

// Connects each control's signals to the handlers named after that control and event, so a new
// handler needs both a declaration in the header and a line here. The control pointers start null,
// so this must run only after the layout table's bind entries have filled them. Connections to
// different signals run independently, and no signal among the KV_ON lines is connected twice, so
// the order of the lines does not matter.
void OrdersPage::bindEvents()
{
    // Focus in and out only flip the base page's list-focus flag, which ordersListBoxHasFocus
    // reports.
    KV_ON(OrdersListBox, &platform::ListBox::lostFocus, OrdersListBox_LostFocus);
    KV_ON(OrdersListBox, &platform::ListBox::gotFocus, OrdersListBox_GotFocus);
    // The sort hook takes the handler's name and a lambda capturing this. The bool it hands back
    // is keepListOrder's answer for the clicked column.
    onSortColumn(OrdersListBox, "OrdersListBox_SortColumn",
                 [this](int column) { return OrdersListBox_SortColumn(column); });
    // A selection change goes through the base page's loadSelectedRecord; the loadRecord and
    // recordLoaded hooks in orderslist.cpp then fill the editor and refresh the income totals.
    KV_ON(OrdersListBox, &platform::ListBox::change, OrdersListBox_Change);
    KV_ON(OrderNumberEditField, &platform::EditField::gotFocus, OrderNumberEditField_GotFocus);
    // QLineEdit::textChanged, unlike textEdited, also fires when loadRecord sets a field's text,
    // so these handlers run during a load too. The orderIsLoading flag is what keeps them from
    // storing anything then.
    KV_ON(OrderNumberEditField, &QLineEdit::textChanged, OrderNumberEditField_TextChange);
    KV_ON(ShippingNumberEditField, &QLineEdit::textChanged, ShippingNumberEditField_TextChange);
    KV_ON(ShippingNumberEditField, &platform::EditField::gotFocus, ShippingNumberEditField_GotFocus);
    // KV_FIELD_GT binds the plain fields and the three ship-date fields. KV_FIELD_LGT is used only
    // for the three order-date fields, which are the only fields besides the amount that have a
    // LostFocus handler in the header.
    KV_FIELD_GT(CustomerFirstNameEditField);
    KV_FIELD_GT(CustomerLastNameEditField);
    KV_FIELD_GT(CustomerAddressLine1EditField);
    KV_FIELD_GT(CustomerAddressLine2EditField);
    KV_FIELD_GT(CityEditField);
    KV_FIELD_GT(StateEditField);
    KV_FIELD_GT(ZipEditField);
    KV_FIELD_GT(CountryEditField);
    KV_FIELD_GT(emailAddressEditField);
    KV_FIELD_LGT(MonthOrderedEditField);
    KV_FIELD_LGT(DayOrderedEditField);
    KV_FIELD_LGT(YearOrderedEditField);
    // The ship-date fields get no LostFocus handler; their edits feed the shipped mark, which
    // needs all three texts to be non-empty.
    KV_FIELD_GT(MonthShippedEditField);
    KV_FIELD_GT(DayShippedEditField);
    KV_FIELD_GT(YearShippedEditField);
    // The quantity is bound by hand. A quantity of exactly "0" is what turns the list's Shipped
    // cell into a dash on the next refill.
    KV_ON(QuantityEditField, &QLineEdit::textChanged, QuantityEditField_TextChange);
    KV_ON(QuantityEditField, &platform::EditField::gotFocus, QuantityEditField_GotFocus);
    // The amount is the one field with three handlers (losing focus, text change and gaining
    // focus), each on its own signal.
    KV_ON(AmountPaidEditField, &platform::EditField::lostFocus, AmountPaidEditField_LostFocus);
    KV_ON(AmountPaidEditField, &QLineEdit::textChanged, AmountPaidEditField_TextChange);
    KV_ON(AmountPaidEditField, &platform::EditField::gotFocus, AmountPaidEditField_GotFocus);
    KV_FIELD_GT(CustomerCommentEditField);
    // Notes is bound by hand rather than through KV_FIELD_GT.
    KV_ON(NotesEditField, &QLineEdit::textChanged, NotesEditField_TextChange);
    KV_ON(NotesEditField, &platform::EditField::gotFocus, NotesEditField_GotFocus);
    // clicked carries a checked flag that the void() action handlers do not take; Qt allows a slot
    // with fewer arguments than the signal.
    KV_ON(NewOrderButton, &QPushButton::clicked, NewOrderButton_Action);
    KV_ON(DeleteOrderButton, &QPushButton::clicked, DeleteOrderButton_Action);
    // The popup's change can also fire for program selections during a refill or a load, such as
    // loadRecord's setListIndex. productPopupProgramSelection_ and orderIsLoading are the header's
    // flags that keep those from storing a product.
    KV_ON(ProductOrderedPopupMenu, &platform::PopupMenu::change, ProductOrderedPopupMenu_Change);
}
