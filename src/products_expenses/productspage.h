#pragma once
// ProductsPage: the "Products" tab of the main window. For now it does the
// least the main window relies on: the list and its refill, creating and
// deleting products, the list's focus and change handlers and the editor
// fields' got-focus handlers. The products workspace builds the editor on it.

#include "mainwindow/mainwindowpage.h"

class QCheckBox;
class QPushButton;

namespace platform {
class EditField;
class ListBox;
} // namespace platform

class ProductsPage final : public RecordPage {
    Q_OBJECT
public:
    ProductsPage(MainWindow& window, QWidget* content);
    ~ProductsPage() override;

    // ---- What the main window hands over ----
    void createNewRecord() override { createNewProduct(); }
    void deleteSelectedRecords() override { deleteProduct(); }
    void refreshList() override { refreshProductsListBox(); }
    void openControls() override { ProductsListBox_Open(); }

    // ---- Flags ----
    bool productIsLoading() const { return productIsLoading_; }
    bool productsListBoxHasFocus() const { return listHasFocus(); }

    // ---- Methods ----
    void refreshProductsListBox();
    void createNewProduct();
    void disableProductEditFields();
    void enableProductEditFields();
    void deleteProduct();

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
    bool productIsLoading_ = false;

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
