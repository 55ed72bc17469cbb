#pragma once
// MainWindow: the company's document window with the five tabs "Orders",
// "Expenses", "Products", "Report" and "Graph".
//
// One instance at a time, reached through MainWindow::instance(). Every
// main window shown is a new instance: after a close the next access builds
// a fresh window from the initial values. The class is declared here once;
// each area defines its own methods in its own folder:
//   src/mainwindow        frame, layout, open sequence, closing/saving,
//                         menu enabling and commands
//   src/orders            orders list and editor, income totals
//   src/products_expenses products and expenses lists and editors
//   src/reports           report, graph, printing
//   src/search_export     find, exports, e-mail
//
// The controls are members named as in the layout table (layout.cpp) and
// carry the same names as objectName. Positions are in the coordinates of
// the content area (the central widget); the tab panel's pages cover the
// whole content area, so controls on a page use the same coordinates.

#include "platform/menubar.h"
#include "shell/companydocument.h"
#include "store/onebasedlist.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <string>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {
class Anchors;
class Canvas;
class EditField;
class ListBox;
class PopupMenu;
class TabPanel;
class UpDownArrows;
} // namespace platform

class MainWindow final : public QMainWindow, public platform::MenuHandlers, public CompanyWindow {
    Q_OBJECT
public:
    // ---- The single instance ----
    // The open main window, or a new one: created, constructed, shown; its
    // open event runs at once and its open sequence 150 ms later.
    static MainWindow* instance();
    // The open main window or nullptr; never creates one.
    static MainWindow* existing();
    // Runs the close request (the save question); when it is not refused,
    // runs the close event and closes the window (deleted later, never from
    // inside its own handlers). True when the window closed.
    bool closeWindow();

    ~MainWindow() override;

    // The content area's size (the window's Width and Height).
    QSize contentSize() const;
    // Sets the content area's size, within the window's limits.
    void resizeContent(const QSize& size);
    // A control by its name (nullptr when there is none; the timer is the
    // member OpenTimer, not a widget).
    QWidget* control(const QString& name) const;
    // Re-evaluates the menu bar now (the platform's EnableMenuItems).
    void requestMenuUpdate();
    // Live resizing (the controls follow the frame while it is dragged).
    bool liveResize() const { return liveResize_; }

    // ---- Properties (window-level state of the open company) ----
    platform::EditField* editFieldWithFocus = nullptr;
    bool dummyEditFieldHasFocus = false;
    bool productsListBoxHasFocus = false;
    QString wantToSave;
    bool saveMenuItemShouldBeEnabled = false;   // the document-changed flag
    bool productIsLoading = false;
    bool attemptingToRevert = false;
    OneBasedList<std::string> itemsFound;
    std::string typeOfItemFound;
    int currentItemFound = 0;
    bool expenseIsLoading = false;
    bool expensesListBoxHasFocus = false;
    bool MainWindowHasFinishedOpening = false;
    OneBasedList<QString> finalizedLines;

    // ---- Controls on the window ----
    platform::TabPanel* TabPanel1 = nullptr;
    platform::EditField* DummyEditField = nullptr;
    QProgressBar* LoadingProgressBar = nullptr;
    QLabel* LoadingText = nullptr;
    QLabel* CountText = nullptr;
    QTimer* OpenTimer = nullptr;

    // ---- Orders tab ----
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
    QLabel* s1 = nullptr;
    QLabel* s2 = nullptr;
    QLabel* s3 = nullptr;
    QLabel* s4 = nullptr;
    QLabel* s5 = nullptr;
    QLabel* s6 = nullptr;
    QLabel* s7 = nullptr;
    QLabel* s8 = nullptr;
    QLabel* S9 = nullptr;
    QLabel* s10 = nullptr;
    QLabel* S11 = nullptr;
    QLabel* S12 = nullptr;
    QLabel* S13 = nullptr;
    QLabel* S14 = nullptr;
    QLabel* S15 = nullptr;
    QLabel* S16 = nullptr;
    QLabel* S17 = nullptr;
    QLabel* S18 = nullptr;
    QLabel* s19 = nullptr;
    QLabel* S20 = nullptr;
    QLabel* S21 = nullptr;
    QLabel* S22 = nullptr;
    QLabel* TotalIncomeText = nullptr;
    QPushButton* NewOrderButton = nullptr;
    QPushButton* DeleteOrderButton = nullptr;
    platform::PopupMenu* ProductOrderedPopupMenu = nullptr;

    // ---- Expenses tab ----
    platform::ListBox* ExpensesListBox = nullptr;
    platform::EditField* ExpenseItemPurchasedEditField = nullptr;
    platform::EditField* ExpenseNotesEditField = nullptr;
    platform::EditField* ExpenseAmtPaidEditField = nullptr;
    platform::EditField* ExpenseMonthEditField = nullptr;
    platform::EditField* ExpenseDayEditField = nullptr;
    platform::EditField* ExpenseYearEditField = nullptr;
    QLabel* E1 = nullptr;
    QLabel* E2 = nullptr;
    QLabel* E3 = nullptr;
    QLabel* E4 = nullptr;
    QLabel* E5 = nullptr;
    QLabel* E6 = nullptr;
    QLabel* E7 = nullptr;
    QLabel* E8 = nullptr;
    QLabel* E9 = nullptr;
    QLabel* TotalExpensesText = nullptr;
    QLabel* ExpenseTypeText = nullptr;
    QPushButton* NewExpenseButton = nullptr;
    QPushButton* DeleteExpenseButton = nullptr;
    QPushButton* PushButton3 = nullptr;
    platform::PopupMenu* ExpenseTypePopupMenu = nullptr;

    // ---- Products tab ----
    platform::ListBox* ProductsListBox = nullptr;
    platform::EditField* ProductNumberEditField = nullptr;
    platform::EditField* ProductPriceEditField = nullptr;
    platform::EditField* ProductShippingEditField = nullptr;
    platform::EditField* DiscountPriceEditField = nullptr;
    platform::EditField* DiscountShippingEditField = nullptr;
    platform::EditField* ProductNameEditField = nullptr;
    platform::EditField* ProductDescriptionEditField = nullptr;
    QPushButton* NewProductButton = nullptr;
    QPushButton* DeleteProductButton = nullptr;
    QLabel* ProductNameText = nullptr;
    QLabel* ProductDescriptionText = nullptr;
    QLabel* PriceText = nullptr;
    QLabel* ItemNumberText = nullptr;
    QLabel* DiscountPriceText = nullptr;
    QLabel* SHText = nullptr;
    QLabel* DiscountSHText = nullptr;
    QCheckBox* DiscontinuedCheckBox = nullptr;

    // ---- Report tab ----
    QLabel* ReportIncomeAndExpensesText = nullptr;
    platform::EditField* ReportStartingYearEditField = nullptr;
    QLabel* ThroughText = nullptr;
    platform::EditField* ReportEndingYearEditField = nullptr;
    QPlainTextEdit* ReportText = nullptr;
    platform::UpDownArrows* ReportEndingYearUpDownArrows = nullptr;
    platform::UpDownArrows* ReportStartingYearUpDownArrows = nullptr;

    // ---- Graph tab ----
    QLabel* GraphIncomeAndExpensesText = nullptr;
    platform::EditField* GraphYearEditField = nullptr;
    platform::Canvas* GraphCanvas = nullptr;
    QRadioButton* BarGraphRadioButton = nullptr;
    QRadioButton* LineGraphRadioButton = nullptr;
    platform::UpDownArrows* GraphYearUpDownArrows = nullptr;

    // ---- Frame (src/mainwindow) ----
    // Window events.
    void Event_Open();
    void Event_Resized();
    bool Event_CancelClose(bool appQuitting);   // true keeps the window open
    void Event_Close();
    void enableMenuItems() override;            // Event_EnableMenuItems
    // Open sequence and progress display.
    void OpenTimer_Action();
    void showProgressBar();
    void hideProgressBar() override;
    void TabPanel1_Change();
    // The off-screen focus sink.
    void DummyEditField_Open();
    void DummyEditField_GotFocus();
    void DummyEditField_LostFocus();
    // The document-changed flag.
    void enableSaveMenuItem();
    // Menu handlers (each returns true when it handled the command).
    bool _AppleAbout_Action();
    bool _EditSelectAll_Action();
    bool _FileRevert_Action();
    bool _OrderPreviousOrder_Action();
    bool _FilePageSetup_Action();
    bool _FilePrint_Action();
    bool _FileNewDatabase_Action();
    bool _FileOpendatabase_Action();
    bool _FileClose_Action();
    bool _FileSaveAs_Action();
    bool _FilePreferences_Action();
    bool _OrderNewOrder_Action();
    bool _OrderDeleteOrder_Action();
    bool _ProductNewProduct_Action();
    bool _ProductDeleteProduct_Action();
    bool _ProductPreviousProduct_Action();
    bool _ProductNextProduct_Action();
    bool _ExpenseDeleteExpense_Action();
    bool _ExpenseNewExpense_Action();
    bool _ExpensePreviousExpense_Action();
    bool _ExpenseNextExpense_Action();
    bool _FilePrintReturnAddresses_Action();
    bool _FilePrintExpenseReport_Action();
    bool _FileSave_Action();
    bool _OrderNextOrder_Action();
    bool _FileShowCompanyDataInFinder_Action();

    // ---- Orders workspace (src/orders) ----
    bool orderIsLoading = false;
    bool ordersListBoxHasFocus = false;
    // Above 0 while the program itself selects rows of the product popup
    // (its refill), so that only the user's pick runs the popup's change.
    int productPopupProgramSelection = 0;
    // Counts the rewrites of the income totals (a refill skips its own when
    // the change handler has just made one).
    int totalsRefreshes = 0;
    void refreshOrdersListBox();
    void enableOrderEditFields();
    void disableOrderEditFields();
    void createNewOrder() override;
    void refreshProductOrderedPopupMenu();
    void deleteOrder();
    void updateTotalIncomeText();
    QString convertMonthValueToText(const QString& month);
    void sortOrders(int n);
    void OrdersListBox_LostFocus();
    void OrdersListBox_GotFocus();
    void OrdersListBox_Open();
    bool OrdersListBox_SortColumn(int column);
    void OrdersListBox_Change();
    void OrderNumberEditField_GotFocus();
    void OrderNumberEditField_TextChange();
    void ShippingNumberEditField_TextChange();
    void ShippingNumberEditField_GotFocus();
    void CustomerFirstNameEditField_GotFocus();
    void CustomerFirstNameEditField_TextChange();
    void CustomerLastNameEditField_GotFocus();
    void CustomerLastNameEditField_TextChange();
    void CustomerAddressLine1EditField_GotFocus();
    void CustomerAddressLine1EditField_TextChange();
    void CustomerAddressLine2EditField_GotFocus();
    void CustomerAddressLine2EditField_TextChange();
    void CityEditField_GotFocus();
    void CityEditField_TextChange();
    void StateEditField_GotFocus();
    void StateEditField_TextChange();
    void ZipEditField_GotFocus();
    void ZipEditField_TextChange();
    void CountryEditField_GotFocus();
    void CountryEditField_TextChange();
    void emailAddressEditField_GotFocus();
    void emailAddressEditField_TextChange();
    void MonthOrderedEditField_LostFocus();
    void MonthOrderedEditField_GotFocus();
    void MonthOrderedEditField_TextChange();
    void DayOrderedEditField_LostFocus();
    void DayOrderedEditField_GotFocus();
    void DayOrderedEditField_TextChange();
    void YearOrderedEditField_LostFocus();
    void YearOrderedEditField_GotFocus();
    void YearOrderedEditField_TextChange();
    void MonthShippedEditField_GotFocus();
    void MonthShippedEditField_TextChange();
    void DayShippedEditField_GotFocus();
    void DayShippedEditField_TextChange();
    void YearShippedEditField_GotFocus();
    void YearShippedEditField_TextChange();
    void QuantityEditField_TextChange();
    void QuantityEditField_GotFocus();
    void AmountPaidEditField_LostFocus();
    void AmountPaidEditField_TextChange();
    void AmountPaidEditField_GotFocus();
    void CustomerCommentEditField_GotFocus();
    void CustomerCommentEditField_TextChange();
    void NotesEditField_TextChange();
    void NotesEditField_GotFocus();
    void NewOrderButton_Action();
    void DeleteOrderButton_Action();
    void ProductOrderedPopupMenu_Change();
    // ---- end of orders workspace ----

    // ---- Products and expenses workspace (src/products_expenses) ----
    void refreshProductsListBox();
    void createNewProduct();
    void disableProductEditFields();
    void enableProductEditFields();
    void deleteProduct();
    void createNewExpense();
    void deleteExpense();
    void disableExpenseEditFields();
    void enableExpenseEditFields();
    void refreshExpensesListBox();
    void updateTotalExpensesText();
    void sortExpenses(int n);
    void makeAppropriateExpensesBold();
    bool ProductsListBox_SortColumn(int column);
    void ProductsListBox_Open();
    void ProductsListBox_LostFocus();
    void ProductsListBox_GotFocus();
    void ProductsListBox_Change();
    void ProductNumberEditField_GotFocus();
    void ProductNumberEditField_TextChange();
    void ProductPriceEditField_LostFocus();
    void ProductPriceEditField_GotFocus();
    void ProductPriceEditField_TextChange();
    void ProductShippingEditField_LostFocus();
    void ProductShippingEditField_GotFocus();
    void ProductShippingEditField_TextChange();
    void DiscountPriceEditField_LostFocus();
    void DiscountPriceEditField_GotFocus();
    void DiscountPriceEditField_TextChange();
    void DiscountShippingEditField_LostFocus();
    void DiscountShippingEditField_GotFocus();
    void DiscountShippingEditField_TextChange();
    void ProductNameEditField_LostFocus();
    void ProductNameEditField_GotFocus();
    void ProductNameEditField_TextChange();
    void ProductDescriptionEditField_GotFocus();
    void ProductDescriptionEditField_TextChange();
    void NewProductButton_Action();
    void DeleteProductButton_Action();
    void DiscontinuedCheckBox_Action();
    void ExpensesListBox_LostFocus();
    void ExpensesListBox_GotFocus();
    void ExpensesListBox_Open();
    bool ExpensesListBox_SortColumn(int column);
    void ExpensesListBox_Change();
    void ExpenseItemPurchasedEditField_GotFocus();
    void ExpenseItemPurchasedEditField_TextChange();
    void ExpenseNotesEditField_TextChange();
    void ExpenseNotesEditField_GotFocus();
    void ExpenseAmtPaidEditField_LostFocus();
    void ExpenseAmtPaidEditField_TextChange();
    void ExpenseAmtPaidEditField_GotFocus();
    void ExpenseMonthEditField_LostFocus();
    void ExpenseMonthEditField_GotFocus();
    void ExpenseMonthEditField_TextChange();
    void ExpenseDayEditField_LostFocus();
    void ExpenseDayEditField_GotFocus();
    void ExpenseDayEditField_TextChange();
    void ExpenseYearEditField_LostFocus();
    void ExpenseYearEditField_GotFocus();
    void ExpenseYearEditField_TextChange();
    void NewExpenseButton_Action();
    void DeleteExpenseButton_Action();
    void ExpenseTypePopupMenu_Change();
    void PushButton3_Action();
    // ---- end of products and expenses workspace ----

    // ---- Reports, graph and printing (src/reports) ----
    void refreshExpenseReport();
    QString assembleSpace(int count);
    void refreshGraph();
    void ReportStartingYearEditField_TextChange();
    void ReportEndingYearEditField_TextChange();
    void GraphYearEditField_TextChange();
    void BarGraphRadioButton_Action();
    void LineGraphRadioButton_Action();
    void ReportEndingYearUpDownArrows_Up();
    void ReportEndingYearUpDownArrows_Down();
    void ReportStartingYearUpDownArrows_Up();
    void ReportStartingYearUpDownArrows_Down();
    void GraphYearUpDownArrows_Up();
    void GraphYearUpDownArrows_Down();
    // ---- end of reports, graph and printing ----

    // ---- Search and export (src/search_export) ----
    QString removeUnsupportedXMLcharacters(const QString& text);
    bool _EditFind_Action();
    bool _EditFindNext_Action();
    bool _FileExportEMailList_Action();
    bool _OrderEMailCustomer_Action();
    bool _FileExportCompanyDataAsXML_Action();
    // ---- end of search and export ----

    // ---- What the company document routines use (CompanyWindow) ----
    QString title() const override;
    void setTitle(const QString& title) override;
    void setDocumentChanged(bool changed) override;
    void setExpenseTypePopup(const OneBasedList<std::string>& names) override;
    void setDeleteButtonsEnabled(bool orders, bool expenses, bool products) override;
    int ordersListIndex() const override;
    void showProgress(const QString& caption, int count, int maximum, CountAnchor anchor, int offset) override;
    void setProgress(int value, int remaining) override;
    bool progressBarVisible() const override;
    void repaintNow() override;
    void hideProgressControls() override;
    bool askToLocateMissingFile() override;
    bool companyIsOpen() const override { return MainWindowHasFinishedOpening; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow();
    // Construction: the frame, the controls from the layout table, the
    // menu handlers.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void createControlsInRange(int first, int last);
    void bindEvents();
    void AddMenuHandlers(MainWindow* window);
    void stepList(platform::ListBox* list, int delta);
    // Applies the close: the close event, then the window goes away.
    void finishClose();

    QWidget* content_ = nullptr;
    platform::Anchors* anchors_ = nullptr;
    bool opened_ = false;
    bool closing_ = false;
    bool closed_ = false;
    bool liveResize_ = true;

    static QPointer<MainWindow> s_instance;
};
