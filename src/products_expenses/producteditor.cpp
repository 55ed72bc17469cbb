// The product editor: every keystroke in a field is cleaned, stored in the
// product of the selected row and marks the document changed; leaving a
// price or shipping field turns it into money text; leaving the name field
// carries the new name into the list row, the product-ordered popup and
// every order that named the previous name.

#include "products_expenses/productspage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "products_expenses/editortext.h"
#include "products_expenses/pacedpump.h"
#include "products_expenses/productrename.h"
#include "products_expenses/productrows.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QCheckBox>

// ---- The protocol every field follows ----

void ProductsPage::markDocumentChanged()
{
    mainWindow().enableSaveMenuItem();
}

void ProductsPage::fieldChanged(platform::EditField* field, Product::Field value)
{
    if (!editorMayStore())
        return;
    // Runs this handler again, nested, with the cleaned text when anything
    // was removed.
    recordlist::cleanAndWriteBack(field, recordlist::CaretAfter::CleanedText);
    selectedRecord().setField(value, toBytes(field->text()));
    if (field == ProductNumberEditField)
        ProductsListBox->setCell(ProductsListBox->listIndex(), 0, field->text());
    markDocumentChanged();
}

void ProductsPage::moneyFieldLeft(platform::EditField* field, bool emptyStaysEmpty)
{
    const QString money = products_expenses::moneyTextOnLeaving(field->text(), emptyStaysEmpty);
    if (money != field->text())
        field->setText(money);
}

void ProductsPage::ProductNumberEditField_TextChange()
{
    fieldChanged(ProductNumberEditField, Product::Field::ItemNumber);
}

void ProductsPage::ProductPriceEditField_TextChange()
{
    fieldChanged(ProductPriceEditField, Product::Field::price);
}

void ProductsPage::ProductShippingEditField_TextChange()
{
    fieldChanged(ProductShippingEditField, Product::Field::shipping);
}

void ProductsPage::DiscountPriceEditField_TextChange()
{
    fieldChanged(DiscountPriceEditField, Product::Field::discountPrice);
}

void ProductsPage::DiscountShippingEditField_TextChange()
{
    fieldChanged(DiscountShippingEditField, Product::Field::discountShipping);
}

void ProductsPage::ProductNameEditField_TextChange()
{
    fieldChanged(ProductNameEditField, Product::Field::productName);
}

void ProductsPage::ProductDescriptionEditField_TextChange()
{
    fieldChanged(ProductDescriptionEditField, Product::Field::description);
}

void ProductsPage::ProductPriceEditField_LostFocus()
{
    moneyFieldLeft(ProductPriceEditField, false);
}

void ProductsPage::ProductShippingEditField_LostFocus()
{
    moneyFieldLeft(ProductShippingEditField, false);
}

void ProductsPage::DiscountPriceEditField_LostFocus()
{
    moneyFieldLeft(DiscountPriceEditField, true);
}

void ProductsPage::DiscountShippingEditField_LostFocus()
{
    moneyFieldLeft(DiscountShippingEditField, true);
}

void ProductsPage::ProductNumberEditField_GotFocus()
{
    editorFieldGotFocus(ProductNumberEditField);
}

void ProductsPage::ProductPriceEditField_GotFocus()
{
    editorFieldGotFocus(ProductPriceEditField);
}

void ProductsPage::ProductShippingEditField_GotFocus()
{
    editorFieldGotFocus(ProductShippingEditField);
}

void ProductsPage::DiscountPriceEditField_GotFocus()
{
    editorFieldGotFocus(DiscountPriceEditField);
}

void ProductsPage::DiscountShippingEditField_GotFocus()
{
    editorFieldGotFocus(DiscountShippingEditField);
}

void ProductsPage::ProductDescriptionEditField_GotFocus()
{
    editorFieldGotFocus(ProductDescriptionEditField);
}

void ProductsPage::ProductNameEditField_GotFocus()
{
    editorFieldGotFocus(ProductNameEditField);
    if (ProductsListBox->listIndex() != -1)
        previousName_ = selectedRecord().productName();
}

void ProductsPage::ProductNameEditField_LostFocus()
{
    renameProduct();
}

void ProductsPage::renameProduct()
{
    try {
        if (!editorMayStore())
            return;
        const std::string oldName = previousName_;
        const int ordersRow = mainWindow().orders().listIndex();
        const QString newName = ProductNameEditField->text();
        selectedRecord().setProductName(toBytes(newName));
        ProductsListBox->setCell(ProductsListBox->listIndex(), 1, newName);
        mainWindow().orders().refreshProductOrderedPopupMenu();
        products::renameProductInOrders(GlobalModule::orders, oldName, toBytes(newName),
                                        products_expenses::pacedPump());
        markDocumentChanged();
        mainWindow().orders().setListIndex(ordersRow);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.ProductNameEditField.lostFocus. n=0"));
    }
}

void ProductsPage::finishPendingEdits()
{
    // A rename is pending while the name field has the focus and the
    // product's name differs from the name the rename would start from.
    if (!ProductNameEditField->hasFocus() || !editorMayStore() || selectedRecord().productName() == previousName_)
        return;
    renameProduct();
    // The field keeps the focus; a later rename starts from this name.
    previousName_ = selectedRecord().productName();
}

void ProductsPage::DiscontinuedCheckBox_Action()
{
    if (!editorMayStore())
        return;
    selectedRecord().setDiscontinued(products::discontinuedText(DiscontinuedCheckBox->isChecked()));
    markDocumentChanged();
}
