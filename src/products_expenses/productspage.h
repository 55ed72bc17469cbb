#pragma once
// ProductsPage: the "Products" tab of the main window. The products list,
// the product editor (seven fields and the Discontinued box), New and
// Delete. Every keystroke in a field is stored in the product of the
// selected row; leaving a price or shipping field turns it into money text;
// leaving the name field carries the new name into the list row, the
// product-ordered popup and every order that named the previous name.
// Its handlers are named after their control and event.
//
// A record page (mainwindow/recordpage.h) over GlobalModule::products; its
// code: productspage.cpp (its rules, layout table and event binding),
// productslist.cpp, producteditor.cpp and productrecords.cpp.

#include "mainwindow/recordpage.h"
#include "store/records.h"

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;

namespace platform {
class EditField;
class ListBox;
} // namespace platform

using ProductsRecordPage = RecordPageOf<RecordPage, Product>;

class ProductsPage final : public ProductsRecordPage {
    Q_OBJECT
public:
    ProductsPage(MainWindow& window, QWidget* content);
    ~ProductsPage() override;

    // ---- What the main window hands over ----
    void openControls() override { ProductsListBox_Open(); }
    // A new name typed into the name field that has not been left yet is
    // carried into the orders now, as leaving the field does, so that the
    // company is never written with a renamed product whose orders still
    // name its old name.
    void finishPendingEdits() override;

    // ---- Flags ----
    bool productIsLoading() const { return recordIsLoading(); }
    bool productsListBoxHasFocus() const { return listHasFocus(); }

    // ---- Methods ----
    void refreshProductsListBox() { refreshList(); }
    void createNewProduct() { createNewRecord(); }
    void disableProductEditFields() { setEditorEnabled(false); }
    void enableProductEditFields() { setEditorEnabled(true); }
    void deleteProduct() { deleteSelectedRecords(); }

    // ---- Handlers ----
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

    void bindEvents() override;

protected:
    std::span<const controltable::Row> layoutTable() const override;
    platform::ListBox* list() const override { return ProductsListBox; }
    QPushButton* deleteButton() const override { return DeleteProductButton; }

private:
    // ---- The record page's hooks ----
    // The list (productslist.cpp): a row's cells, a product loaded into the
    // editor, then the Delete button (off when the only row is selected).
    QString cellText(const Product& product, int column) const override;
    void loadRecord(int index) override;
    void recordLoaded() override;
    // Creating and deleting (productrecords.cpp): a new product numbered
    // after the products there are (an untitled one before it is named
    // first); then its "Untitled Product" cell, the popup and focus.
    std::shared_ptr<Product> newRecord() override;
    void recordCreated(int count) override;
    // A deletion also forgets the product name last chosen for an order,
    // and refills the product-ordered popup before the list.
    void removeRecords(std::vector<int> indexes) override;
    void refillAfterDeletion() override;

    // The text-change protocol of the seven fields: clean, store, mark.
    void fieldChanged(platform::EditField* field, Product::Field value);
    // A money field left: its text becomes money text (nothing for an empty
    // discount), stored through the field's own text change.
    void moneyFieldLeft(platform::EditField* field, bool emptyStaysEmpty);
    // The rename that leaving the name field runs.
    void renameProduct();
    void markDocumentChanged();

    // The edited product's name before the user's first change in the name
    // field: taken when the field gets the focus, or when another product
    // is loaded while it has the focus.
    std::string previousName_;

    // ---- Controls ----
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
    QCheckBox* DiscontinuedCheckBox = nullptr;
};
