// The main window's controls, created from one table: name, kind, page,
// place, locks, focus order, text and the properties that differ from the
// defaults. Places are in content-area coordinates (see mainwindow.h).

#include "mainwindow/mainwindow.h"
#include "mainwindow/layouttable.h"

#include "platform/anchors.h"
#include "platform/controls.h"
#include "platform/listbox.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

template <typename T>
void bindControl(T*& member, QObject* control)
{
    member = qobject_cast<T*>(control);
    if (!member)
        throw std::logic_error("main window control of the wrong kind: "
                               + control->objectName().toStdString());
}

#define BIND(name) [](MainWindow& w, QObject* c) { bindControl(w.name, c); }

using Kind = MainWindowLayout::Kind;
constexpr int kL = MainWindowLayout::kLeft;
constexpr int kT = MainWindowLayout::kTop;
constexpr int kR = MainWindowLayout::kRight;
constexpr int kB = MainWindowLayout::kBottom;
constexpr unsigned fHidden = MainWindowLayout::Hidden;
constexpr unsigned fDisabled = MainWindowLayout::Disabled;
constexpr unsigned fAlignRight = MainWindowLayout::AlignRight;
constexpr unsigned fAlignLeft = MainWindowLayout::AlignLeft;
constexpr unsigned fMultiline = MainWindowLayout::Multiline;
constexpr unsigned fReadOnly = MainWindowLayout::ReadOnly;
constexpr unsigned fFixedFont = MainWindowLayout::FixedFont;
constexpr unsigned fChecked = MainWindowLayout::Checked;
constexpr unsigned fPlatformFont = MainWindowLayout::PlatformFont;

// In creation order; a control created later lies above an earlier one.
const MainWindowLayout::Entry kControls[] = {
    {1, "TabPanel1", Kind::TabPanel, -1, {18, 2, 764, 646}, kL | kT | kR | kB, 0, nullptr, fHidden, 0, 0, nullptr, nullptr, BIND(TabPanel1)},
    {2, "OrdersListBox", Kind::ListBox, 0, {39, 54, 343, 540}, kL | kT | kR | kB, 0, nullptr, 0, 0, 0, "Select an order to view its details", "62,*,65", BIND(OrdersListBox)},
    {3, "OrderNumberEditField", Kind::EditField, 0, {465, 54, 100, 22}, kR, 1, nullptr, 0, 0, 0, nullptr, nullptr, BIND(OrderNumberEditField)},
    {4, "ShippingNumberEditField", Kind::EditField, 0, {657, 54, 100, 22}, kR, 2, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ShippingNumberEditField)},
    {5, "CustomerFirstNameEditField", Kind::EditField, 0, {409, 110, 145, 22}, kR, 3, nullptr, 0, 0, 0, "First name", nullptr, BIND(CustomerFirstNameEditField)},
    {6, "CustomerLastNameEditField", Kind::EditField, 0, {566, 110, 191, 22}, kR, 4, nullptr, 0, 0, 0, "Last Name", nullptr, BIND(CustomerLastNameEditField)},
    {7, "CustomerAddressLine1EditField", Kind::EditField, 0, {409, 143, 348, 22}, kR, 5, nullptr, 0, 0, 0, "Address line 1", nullptr, BIND(CustomerAddressLine1EditField)},
    {8, "CustomerAddressLine2EditField", Kind::EditField, 0, {409, 175, 348, 22}, kR, 6, nullptr, 0, 0, 0, "Address line 2", nullptr, BIND(CustomerAddressLine2EditField)},
    {9, "CityEditField", Kind::EditField, 0, {409, 227, 179, 22}, kR, 7, nullptr, 0, 0, 0, nullptr, nullptr, BIND(CityEditField)},
    {10, "StateEditField", Kind::EditField, 0, {600, 227, 73, 22}, kR, 8, nullptr, 0, 0, 0, nullptr, nullptr, BIND(StateEditField)},
    {11, "ZipEditField", Kind::EditField, 0, {684, 227, 73, 22}, kR, 9, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ZipEditField)},
    {12, "CountryEditField", Kind::EditField, 0, {409, 283, 132, 22}, kR, 10, nullptr, 0, 0, 0, nullptr, nullptr, BIND(CountryEditField)},
    {13, "emailAddressEditField", Kind::EditField, 0, {551, 283, 206, 22}, kR, 11, nullptr, 0, 0, 0, nullptr, nullptr, BIND(emailAddressEditField)},
    {14, "MonthOrderedEditField", Kind::EditField, 0, {488, 373, 25, 22}, kR, 12, nullptr, fAlignRight, 2, 0, nullptr, nullptr, BIND(MonthOrderedEditField)},
    {15, "DayOrderedEditField", Kind::EditField, 0, {531, 373, 25, 22}, kR, 13, nullptr, fAlignRight, 2, 0, nullptr, nullptr, BIND(DayOrderedEditField)},
    {16, "YearOrderedEditField", Kind::EditField, 0, {574, 373, 42, 22}, kR, 14, nullptr, fAlignRight, 4, 0, nullptr, nullptr, BIND(YearOrderedEditField)},
    {17, "MonthShippedEditField", Kind::EditField, 0, {488, 402, 25, 22}, kR, 15, nullptr, fAlignRight, 2, 0, nullptr, nullptr, BIND(MonthShippedEditField)},
    {18, "DayShippedEditField", Kind::EditField, 0, {531, 402, 25, 22}, kR, 16, nullptr, fAlignRight, 2, 0, nullptr, nullptr, BIND(DayShippedEditField)},
    {19, "YearShippedEditField", Kind::EditField, 0, {574, 402, 42, 22}, kR, 17, nullptr, fAlignRight, 4, 0, nullptr, nullptr, BIND(YearShippedEditField)},
    {20, "QuantityEditField", Kind::EditField, 0, {697, 373, 60, 22}, kR, 18, nullptr, 0, 5, 0, nullptr, nullptr, BIND(QuantityEditField)},
    {21, "AmountPaidEditField", Kind::EditField, 0, {697, 402, 60, 22}, kR, 19, nullptr, fAlignLeft, 0, 0, nullptr, nullptr, BIND(AmountPaidEditField)},
    {22, "CustomerCommentEditField", Kind::EditField, 0, {409, 465, 348, 22}, kR, 20, nullptr, 0, 0, 0, nullptr, nullptr, BIND(CustomerCommentEditField)},
    {23, "NotesEditField", Kind::EditField, 0, {409, 521, 348, 22}, kR, 21, nullptr, 0, 0, 0, nullptr, nullptr, BIND(NotesEditField)},
    {24, "s3", Kind::StaticText, 0, {409, 86, 193, 20}, kR, 22, "Customer Name and Address:", 0, 0, 0, nullptr, nullptr, BIND(s3)},
    {25, "s4", Kind::StaticText, 0, {409, 204, 56, 20}, kR, 23, "City:", 0, 0, 0, nullptr, nullptr, BIND(s4)},
    {26, "s5", Kind::StaticText, 0, {600, 204, 110, 20}, kR, 24, "State:", 0, 0, 0, nullptr, nullptr, BIND(s5)},
    {27, "s7", Kind::StaticText, 0, {409, 260, 56, 20}, kR, 25, "Country:", 0, 0, 0, nullptr, nullptr, BIND(s7)},
    {28, "S17", Kind::StaticText, 0, {409, 439, 139, 20}, kR, 26, "Customer Comment:", 0, 0, 0, nullptr, nullptr, BIND(S17)},
    {29, "s8", Kind::StaticText, 0, {409, 373, 74, 20}, kR, 27, "Order Date:", 0, 0, 0, nullptr, nullptr, BIND(s8)},
    {30, "S13", Kind::StaticText, 0, {520, 372, 15, 20}, kR, 28, "/", 0, 0, 0, nullptr, nullptr, BIND(S13)},
    {31, "S14", Kind::StaticText, 0, {562, 372, 15, 20}, kR, 29, "/", 0, 0, 0, nullptr, nullptr, BIND(S14)},
    {32, "s10", Kind::StaticText, 0, {495, 350, 15, 20}, kR, 30, "M", 0, 0, 0, nullptr, nullptr, BIND(s10)},
    {33, "S11", Kind::StaticText, 0, {539, 350, 15, 20}, kR, 31, "D", 0, 0, 0, nullptr, nullptr, BIND(S11)},
    {34, "S12", Kind::StaticText, 0, {582, 350, 15, 20}, kR, 32, "Y", 0, 0, 0, nullptr, nullptr, BIND(S12)},
    {35, "S9", Kind::StaticText, 0, {409, 403, 74, 20}, kR, 33, "Ship Date:", 0, 0, 0, nullptr, nullptr, BIND(S9)},
    {36, "S16", Kind::StaticText, 0, {520, 402, 15, 20}, kR, 34, "/", 0, 0, 0, nullptr, nullptr, BIND(S16)},
    {37, "S15", Kind::StaticText, 0, {562, 402, 15, 20}, kR, 35, "/", 0, 0, 0, nullptr, nullptr, BIND(S15)},
    {38, "s6", Kind::StaticText, 0, {684, 204, 80, 20}, kR, 36, "Zip Code:", 0, 0, 0, nullptr, nullptr, BIND(s6)},
    {39, "s1", Kind::StaticText, 0, {409, 54, 50, 20}, kR, 37, "Order #:", 0, 0, 0, nullptr, nullptr, BIND(s1)},
    {40, "S18", Kind::StaticText, 0, {551, 259, 139, 20}, kR, 38, "E-Mail Address:", 0, 0, 0, nullptr, nullptr, BIND(S18)},
    {41, "s2", Kind::StaticText, 0, {410, 322, 120, 20}, kR, 39, "Product Ordered:", 0, 0, 0, nullptr, nullptr, BIND(s2)},
    {42, "NewOrderButton", Kind::PushButton, 0, {189, 610, 135, 20}, kB, 40, "New Order", 0, 0, 0, nullptr, nullptr, BIND(NewOrderButton)},
    {43, "DeleteOrderButton", Kind::PushButton, 0, {39, 610, 135, 20}, kB, 41, "Delete Order", fDisabled, 0, 0, nullptr, nullptr, BIND(DeleteOrderButton)},
    {44, "ProductsListBox", Kind::ListBox, 2, {39, 54, 343, 540}, kL | kT | kR | kB, 0, nullptr, 0, 0, 0, "Select a product to view its details", "95,*", BIND(ProductsListBox)},
    {45, "ProductNumberEditField", Kind::EditField, 2, {509, 54, 70, 22}, kR, 1, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ProductNumberEditField)},
    {46, "ProductPriceEditField", Kind::EditField, 2, {509, 84, 70, 22}, kR, 2, nullptr, fAlignRight, 0, 0, nullptr, nullptr, BIND(ProductPriceEditField)},
    {47, "ProductShippingEditField", Kind::EditField, 2, {689, 84, 70, 22}, kR, 3, nullptr, fAlignRight, 0, 0, nullptr, nullptr, BIND(ProductShippingEditField)},
    {48, "DiscountPriceEditField", Kind::EditField, 2, {509, 114, 70, 22}, kR, 4, nullptr, fAlignRight, 0, 0, nullptr, nullptr, BIND(DiscountPriceEditField)},
    {49, "DiscountShippingEditField", Kind::EditField, 2, {689, 114, 70, 22}, kR, 5, nullptr, fAlignRight, 0, 0, nullptr, nullptr, BIND(DiscountShippingEditField)},
    {50, "ProductNameEditField", Kind::EditField, 2, {409, 174, 348, 22}, kR, 6, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ProductNameEditField)},
    {51, "ProductDescriptionEditField", Kind::EditField, 2, {409, 239, 348, 22}, kR, 7, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ProductDescriptionEditField)},
    {52, "NewProductButton", Kind::PushButton, 2, {189, 610, 135, 20}, kB, 8, "New Product", 0, 0, 0, nullptr, nullptr, BIND(NewProductButton)},
    {53, "DeleteProductButton", Kind::PushButton, 2, {39, 610, 135, 20}, kB, 9, "Delete Product", 0, 0, 0, nullptr, nullptr, BIND(DeleteProductButton)},
    {54, "ProductOrderedPopupMenu", Kind::PopupMenu, 0, {534, 321, 223, 21}, kR, 42, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ProductOrderedPopupMenu)},
    {55, "ProductNameText", Kind::StaticText, 2, {409, 150, 106, 20}, kR, 10, "Product Name:", 0, 0, 0, nullptr, nullptr, BIND(ProductNameText)},
    {56, "ProductDescriptionText", Kind::StaticText, 2, {409, 215, 143, 20}, kR, 11, "Product Description:", 0, 0, 0, nullptr, nullptr, BIND(ProductDescriptionText)},
    {57, "PriceText", Kind::StaticText, 2, {468, 84, 60, 20}, kR, 12, "Price:", 0, 0, 0, nullptr, nullptr, BIND(PriceText)},
    {58, "ItemNumberText", Kind::StaticText, 2, {438, 54, 69, 20}, kR, 13, "Product #:", 0, 0, 0, nullptr, nullptr, BIND(ItemNumberText)},
    {59, "s19", Kind::StaticText, 0, {577, 55, 76, 20}, kR, 43, "Shipping #:", 0, 0, 0, nullptr, nullptr, BIND(s19)},
    {60, "S20", Kind::StaticText, 0, {633, 373, 64, 20}, kR, 44, "Quantity:", 0, 0, 0, nullptr, nullptr, BIND(S20)},
    {61, "S21", Kind::StaticText, 0, {409, 495, 139, 20}, kR, 45, "Notes:", 0, 0, 0, nullptr, nullptr, BIND(S21)},
    {62, "DiscountPriceText", Kind::StaticText, 2, {409, 114, 110, 20}, kR, 14, "Discount Price:", 0, 0, 0, nullptr, nullptr, BIND(DiscountPriceText)},
    {63, "SHText", Kind::StaticText, 2, {656, 84, 40, 20}, kR, 15, "S/H:", 0, 0, 0, nullptr, nullptr, BIND(SHText)},
    {64, "DiscountSHText", Kind::StaticText, 2, {596, 114, 90, 20}, kR, 16, "Discount S/H:", 0, 0, 0, nullptr, nullptr, BIND(DiscountSHText)},
    {65, "DiscontinuedCheckBox", Kind::CheckBox, 2, {409, 269, 110, 20}, kR, 17, "Discontinued", 0, 0, 0, nullptr, nullptr, BIND(DiscontinuedCheckBox)},
    {66, "S22", Kind::StaticText, 0, {611, 402, 80, 20}, kR, 46, "Amt. Paid:", fAlignRight, 0, 0, nullptr, nullptr, BIND(S22)},
    {67, "ExpensesListBox", Kind::ListBox, 1, {39, 54, 343, 540}, kL | kT | kR | kB, 0, nullptr, 0, 0, 0, "Select an expense to view its details", "*,75", BIND(ExpensesListBox)},
    {68, "ExpenseItemPurchasedEditField", Kind::EditField, 1, {409, 140, 348, 22}, kR, 1, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ExpenseItemPurchasedEditField)},
    {69, "ExpenseNotesEditField", Kind::EditField, 1, {409, 196, 348, 22}, kR, 2, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ExpenseNotesEditField)},
    {70, "ExpenseAmtPaidEditField", Kind::EditField, 1, {480, 249, 70, 22}, kR, 3, nullptr, fAlignRight, 0, 0, nullptr, nullptr, BIND(ExpenseAmtPaidEditField)},
    {71, "ExpenseMonthEditField", Kind::EditField, 1, {629, 249, 25, 22}, kR, 4, nullptr, fAlignRight, 2, 0, nullptr, nullptr, BIND(ExpenseMonthEditField)},
    {72, "ExpenseDayEditField", Kind::EditField, 1, {672, 249, 25, 22}, kR, 5, nullptr, fAlignRight, 2, 0, nullptr, nullptr, BIND(ExpenseDayEditField)},
    {73, "ExpenseYearEditField", Kind::EditField, 1, {715, 249, 42, 22}, kR, 6, nullptr, fAlignRight, 4, 0, nullptr, nullptr, BIND(ExpenseYearEditField)},
    {74, "E1", Kind::StaticText, 1, {409, 114, 139, 20}, kR, 7, "Description:", 0, 0, 0, nullptr, nullptr, BIND(E1)},
    {75, "E7", Kind::StaticText, 1, {590, 249, 40, 20}, kR, 8, "Date:", 0, 0, 0, nullptr, nullptr, BIND(E7)},
    {76, "E8", Kind::StaticText, 1, {661, 249, 15, 20}, kR, 9, "/", 0, 0, 0, nullptr, nullptr, BIND(E8)},
    {77, "E9", Kind::StaticText, 1, {703, 249, 15, 20}, kR, 10, "/", 0, 0, 0, nullptr, nullptr, BIND(E9)},
    {78, "E4", Kind::StaticText, 1, {636, 226, 15, 20}, kR, 11, "M", 0, 0, 0, nullptr, nullptr, BIND(E4)},
    {79, "E5", Kind::StaticText, 1, {680, 226, 15, 20}, kR, 12, "D", 0, 0, 0, nullptr, nullptr, BIND(E5)},
    {80, "E6", Kind::StaticText, 1, {723, 226, 15, 20}, kR, 13, "Y", 0, 0, 0, nullptr, nullptr, BIND(E6)},
    {81, "NewExpenseButton", Kind::PushButton, 1, {189, 610, 135, 20}, kB, 14, "New Expense", 0, 0, 0, nullptr, nullptr, BIND(NewExpenseButton)},
    {82, "DeleteExpenseButton", Kind::PushButton, 1, {39, 610, 135, 20}, kB, 15, "Delete Expense", fDisabled, 0, 0, nullptr, nullptr, BIND(DeleteExpenseButton)},
    {83, "E2", Kind::StaticText, 1, {409, 170, 139, 20}, kR, 16, "Notes:", 0, 0, 0, nullptr, nullptr, BIND(E2)},
    {84, "E3", Kind::StaticText, 1, {394, 249, 80, 20}, kR, 17, "Amt. Paid:", fAlignRight, 0, 0, nullptr, nullptr, BIND(E3)},
    {85, "TotalIncomeText", Kind::StaticText, 0, {409, 551, 348, 60}, kR | kB, 47, nullptr, fMultiline | fAlignRight, 0, 0, nullptr, nullptr, BIND(TotalIncomeText)},
    {86, "TotalExpensesText", Kind::StaticText, 1, {409, 481, 348, 136}, kR | kB, 18, nullptr, fMultiline | fAlignRight, 0, 0, nullptr, nullptr, BIND(TotalExpensesText)},
    {87, "ExpenseTypeText", Kind::StaticText, 1, {409, 54, 120, 20}, kR, 19, "Expense Type:", 0, 0, 0, nullptr, nullptr, BIND(ExpenseTypeText)},
    {88, "ExpenseTypePopupMenu", Kind::PopupMenu, 1, {511, 54, 243, 21}, kR, 20, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ExpenseTypePopupMenu)},
    {89, "ReportIncomeAndExpensesText", Kind::StaticText, 3, {39, 54, 216, 20}, 0, 0, "Report Income and Expenses for", 0, 0, 0, nullptr, nullptr, BIND(ReportIncomeAndExpensesText)},
    {90, "ReportStartingYearEditField", Kind::EditField, 3, {251, 53, 42, 22}, 0, 1, nullptr, 0, 4, 0, nullptr, nullptr, BIND(ReportStartingYearEditField)},
    {91, "PushButton3", Kind::PushButton, 1, {587, 84, 170, 20}, kR, 21, "Edit Expense Types...", 0, 0, 12, nullptr, nullptr, BIND(PushButton3)},
    {92, "GraphIncomeAndExpensesText", Kind::StaticText, 4, {39, 54, 208, 20}, 0, 0, "Graph Income and Expenses for", 0, 0, 0, nullptr, nullptr, BIND(GraphIncomeAndExpensesText)},
    {93, "GraphYearEditField", Kind::EditField, 4, {248, 53, 42, 22}, 0, 1, nullptr, 0, 4, 0, nullptr, nullptr, BIND(GraphYearEditField)},
    {94, "GraphCanvas", Kind::Canvas, 4, {39, 83, 719, 540}, kL | kT | kR | kB, 2, nullptr, 0, 0, 0, nullptr, nullptr, BIND(GraphCanvas)},
    {95, "ThroughText", Kind::StaticText, 3, {320, 54, 50, 20}, 0, 2, "through", 0, 0, 0, nullptr, nullptr, BIND(ThroughText)},
    {96, "ReportEndingYearEditField", Kind::EditField, 3, {376, 53, 42, 22}, 0, 3, nullptr, 0, 4, 0, nullptr, nullptr, BIND(ReportEndingYearEditField)},
    {97, "ReportText", Kind::TextArea, 3, {39, 83, 719, 540}, kL | kT | kR | kB, 4, "Report:", fMultiline | fReadOnly | fFixedFont, 0, 12, nullptr, nullptr, BIND(ReportText)},
    {98, "BarGraphRadioButton", Kind::RadioButton, 4, {670, 30, 96, 20}, 0, 3, "Bar Graph", fChecked | fPlatformFont, 0, 0, nullptr, nullptr, BIND(BarGraphRadioButton)},
    {99, "LineGraphRadioButton", Kind::RadioButton, 4, {670, 54, 103, 20}, 0, 4, "Line Graph", fPlatformFont, 0, 0, nullptr, nullptr, BIND(LineGraphRadioButton)},
    {100, "ReportEndingYearUpDownArrows", Kind::UpDownArrows, 3, {423, 54, 13, 23}, 0, 5, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ReportEndingYearUpDownArrows)},
    {101, "ReportStartingYearUpDownArrows", Kind::UpDownArrows, 3, {298, 53, 13, 23}, 0, 6, nullptr, 0, 0, 0, nullptr, nullptr, BIND(ReportStartingYearUpDownArrows)},
    {102, "GraphYearUpDownArrows", Kind::UpDownArrows, 4, {295, 53, 13, 23}, 0, 5, nullptr, 0, 0, 0, nullptr, nullptr, BIND(GraphYearUpDownArrows)},
    {103, "DummyEditField", Kind::EditField, -1, {327, 669, 80, 33}, 0, 1, nullptr, 0, 0, 12, nullptr, nullptr, BIND(DummyEditField)},
    {104, "LoadingProgressBar", Kind::ProgressBar, -1, {18, 648, 350, 18}, 0, -1, nullptr, fHidden, 0, 0, nullptr, nullptr, BIND(LoadingProgressBar)},
    {105, "LoadingText", Kind::StaticText, -1, {207, 651, 350, 20}, kR, 2, "Order Records Remaining to be Loaded:", fHidden, 0, 0, nullptr, nullptr, BIND(LoadingText)},
    {106, "CountText", Kind::StaticText, -1, {619, 651, 96, 20}, 0, 3, "0", fHidden, 0, 0, nullptr, nullptr, BIND(CountText)},
    {107, "OpenTimer", Kind::Timer, -1, {0, 0, 0, 0}, 0, -1, nullptr, 0, 0, 0, nullptr, nullptr, BIND(OpenTimer)},
};

#undef BIND

} // namespace

const MainWindowLayout::Entry* MainWindowLayout::begin()
{
    return std::begin(kControls);
}

const MainWindowLayout::Entry* MainWindowLayout::end()
{
    return std::end(kControls);
}

const MainWindowLayout::Entry* MainWindowLayout::find(const QString& name)
{
    for (const Entry& e : kControls)
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

void MainWindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

void MainWindow::_CreateControls0()
{
    createControlsInRange(1, 50);
}

void MainWindow::_CreateControls1()
{
    createControlsInRange(51, 100);
}

void MainWindow::_CreateControls2()
{
    createControlsInRange(101, 107);
    // Focus order: per page, and for the window, in increasing number.
    std::map<int, std::vector<std::pair<int, QWidget*>>> chains;
    for (const MainWindowLayout::Entry& e : kControls) {
        if (e.tab < 0 || e.kind == Kind::Timer)
            continue;
        auto* w = qobject_cast<QWidget*>(control(QLatin1String(e.name)));
        if (w && w->focusPolicy() != Qt::NoFocus)
            chains[e.page].push_back({e.tab, w});
    }
    for (auto& [page, chain] : chains) {
        std::stable_sort(chain.begin(), chain.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
    }
}

void MainWindow::createControlsInRange(int first, int last)
{
    for (const MainWindowLayout::Entry& e : kControls) {
        if (e.number < first || e.number > last)
            continue;
        const QString name = QString::fromUtf8(e.name);
        const QString text = e.text ? QString::fromUtf8(e.text) : QString();
        QWidget* parent = content_;
        if (e.page >= 0)
            parent = TabPanel1->page(e.page);
        QObject* made = nullptr;
        QWidget* widget = nullptr;
        switch (e.kind) {
        case Kind::TabPanel: {
            auto* panel = new platform::TabPanel(
                {QStringLiteral("Orders"), QStringLiteral("Expenses"), QStringLiteral("Products"),
                 QStringLiteral("Report"), QStringLiteral("Graph")},
                content_);
            TabPanel1 = panel;
            widget = panel;
            break;
        }
        case Kind::ListBox: {
            auto* list = new platform::ListBox(parent);
            const QString widths = QString::fromUtf8(e.columns);
            list->setColumnCount(int(widths.count(QLatin1Char(','))) + 1);
            list->setColumnWidths(widths);
            widget = list;
            break;
        }
        case Kind::EditField: {
            auto* field = new platform::EditField(parent);
            if (e.maxLength > 0)
                field->setLengthLimit(e.maxLength);
            field->setAlignment(((e.flags & MainWindowLayout::AlignRight) ? Qt::AlignRight : Qt::AlignLeft)
                                | Qt::AlignVCenter);
            field->setText(text);
            widget = field;
            break;
        }
        case Kind::TextArea: {
            auto* area = new QPlainTextEdit(parent);
            area->setReadOnly(e.flags & MainWindowLayout::ReadOnly);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            area->setLineWrapMode(QPlainTextEdit::NoWrap);
            area->setPlainText(text);
            widget = area;
            break;
        }
        case Kind::StaticText: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(e.flags & MainWindowLayout::Multiline);
            Qt::Alignment a = (e.flags & MainWindowLayout::AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
            a |= (e.flags & MainWindowLayout::Multiline) ? Qt::AlignTop : Qt::AlignVCenter;
            label->setAlignment(a);
            label->setText(text);
            widget = label;
            break;
        }
        case Kind::PushButton: {
            auto* button = new QPushButton(text, parent);
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        case Kind::PopupMenu:
            widget = new platform::PopupMenu(parent);
            break;
        case Kind::CheckBox: {
            auto* box = new QCheckBox(text, parent);
            box->setChecked(e.flags & MainWindowLayout::Checked);
            widget = box;
            break;
        }
        case Kind::RadioButton: {
            auto* radio = new QRadioButton(text, parent);
            radio->setChecked(e.flags & MainWindowLayout::Checked);
            widget = radio;
            break;
        }
        case Kind::UpDownArrows:
            widget = new platform::UpDownArrows(parent);
            break;
        case Kind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            bar->setFocusPolicy(Qt::NoFocus);
            widget = bar;
            break;
        }
        case Kind::Canvas:
            widget = new platform::Canvas(parent);
            break;
        case Kind::Timer: {
            auto* timer = new QTimer(this);
            timer->setSingleShot(true);
            timer->setInterval(150);
            made = timer;
            break;
        }
        }
        if (widget) {
            made = widget;
            widget->setGeometry(e.rect.left, e.rect.top, e.rect.width, e.rect.height);
            if (e.fontSize > 0 || (e.flags & MainWindowLayout::FixedFont)
                || (e.flags & MainWindowLayout::PlatformFont)) {
                QFont f = (e.flags & MainWindowLayout::PlatformFont) ? QFont() : widget->font();
                if (e.flags & MainWindowLayout::FixedFont) {
                    f.setFamily(QStringLiteral("Courier"));
                    f.setStyleHint(QFont::TypeWriter);
                    f.setFixedPitch(true);
                }
                if (e.fontSize > 0)
                    f.setPixelSize(e.fontSize);
                widget->setFont(f);
            }
            if (e.help)
                widget->setToolTip(QString::fromUtf8(e.help));
            if (e.flags & MainWindowLayout::Disabled)
                widget->setEnabled(false);
            if (e.flags & MainWindowLayout::Hidden)
                widget->hide();
            platform::Locks locks;
            if (e.locks & kL) locks |= platform::Lock::Left;
            if (e.locks & kT) locks |= platform::Lock::Top;
            if (e.locks & kR) locks |= platform::Lock::Right;
            if (e.locks & kB) locks |= platform::Lock::Bottom;
            anchors_->add(widget, locks);
        }
        made->setObjectName(name);
        e.bind(*this, made);
    }
}
