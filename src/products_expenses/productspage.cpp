// The Products tab: its rows of the layout table, the binding of its control
// events, the products list and its refill, the product editor's handlers,
// and creating and deleting products.

#include "products_expenses/productspage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "products_expenses/editortext.h"
#include "products_expenses/pacedpump.h"
#include "products_expenses/productrename.h"
#include "products_expenses/productrows.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

const Product& productAt(int i)
{
    return recordlist::recordAt(GlobalModule::products, i);
}

// The text of one cell of a refilled row: row r shows product r + 1.
QString refilledCellText(int row, int column)
{
    const Product& p = productAt(row + 1);
    return column == 0 ? products::numberCellText(p) : products::nameCellText(p);
}

} // namespace

ProductsPage::ProductsPage(MainWindow& window, QWidget* content) : RecordPage(window, content)
{
    setObjectName(QStringLiteral("ProductsPage"));
}

ProductsPage::~ProductsPage() = default;

std::span<const controltable::Row> ProductsPage::layoutTable() const
{
    using namespace controltable;
    // EditorGroup: the 15 controls that the editor's enabling switches together.
    static const Row rows[] = {
        {.number = 44, .name = "ProductsListBox", .bind = member<&ProductsPage::ProductsListBox>,
         .kind = Kind::ListBox, .rect = {39, 54, 343, 540}, .locks = L | T | R | B, .tab = 0,
         .help = "Select a product to view its details", .columns = "95,*"},
        {.number = 45, .name = "ProductNumberEditField", .bind = member<&ProductsPage::ProductNumberEditField>,
         .kind = Kind::EditField, .rect = {509, 54, 70, 22}, .locks = R, .tab = 1, .flags = EditorGroup},
        {.number = 46, .name = "ProductPriceEditField", .bind = member<&ProductsPage::ProductPriceEditField>,
         .kind = Kind::EditField, .rect = {509, 84, 70, 22}, .locks = R, .tab = 2, .flags = AlignRight | EditorGroup},
        {.number = 47, .name = "ProductShippingEditField", .bind = member<&ProductsPage::ProductShippingEditField>,
         .kind = Kind::EditField, .rect = {689, 84, 70, 22}, .locks = R, .tab = 3, .flags = AlignRight | EditorGroup},
        {.number = 48, .name = "DiscountPriceEditField", .bind = member<&ProductsPage::DiscountPriceEditField>,
         .kind = Kind::EditField, .rect = {509, 114, 70, 22}, .locks = R, .tab = 4, .flags = AlignRight | EditorGroup},
        {.number = 49, .name = "DiscountShippingEditField", .bind = member<&ProductsPage::DiscountShippingEditField>,
         .kind = Kind::EditField, .rect = {689, 114, 70, 22}, .locks = R, .tab = 5, .flags = AlignRight | EditorGroup},
        {.number = 50, .name = "ProductNameEditField", .bind = member<&ProductsPage::ProductNameEditField>,
         .kind = Kind::EditField, .rect = {409, 174, 348, 22}, .locks = R, .tab = 6, .flags = EditorGroup},
        {.number = 51, .name = "ProductDescriptionEditField",
         .bind = member<&ProductsPage::ProductDescriptionEditField>, .kind = Kind::EditField,
         .rect = {409, 239, 348, 22}, .locks = R, .tab = 7, .flags = EditorGroup},
        {.number = 52, .name = "NewProductButton", .bind = member<&ProductsPage::NewProductButton>,
         .kind = Kind::PushButton, .rect = {189, 610, 135, 20}, .locks = B, .tab = 8, .text = "New Product"},
        {.number = 53, .name = "DeleteProductButton", .bind = member<&ProductsPage::DeleteProductButton>,
         .kind = Kind::PushButton, .rect = {39, 610, 135, 20}, .locks = B, .tab = 9, .text = "Delete Product"},
        {.number = 55, .name = "ProductNameText", .kind = Kind::StaticText, .rect = {409, 150, 106, 20}, .locks = R,
         .tab = 10, .text = "Product Name:", .flags = EditorGroup},
        {.number = 56, .name = "ProductDescriptionText", .kind = Kind::StaticText, .rect = {409, 215, 143, 20},
         .locks = R, .tab = 11, .text = "Product Description:", .flags = EditorGroup},
        {.number = 57, .name = "PriceText", .kind = Kind::StaticText, .rect = {468, 84, 60, 20}, .locks = R,
         .tab = 12, .text = "Price:", .flags = EditorGroup},
        {.number = 58, .name = "ItemNumberText", .kind = Kind::StaticText, .rect = {438, 54, 69, 20}, .locks = R,
         .tab = 13, .text = "Product #:", .flags = EditorGroup},
        {.number = 62, .name = "DiscountPriceText", .kind = Kind::StaticText, .rect = {409, 114, 110, 20}, .locks = R,
         .tab = 14, .text = "Discount Price:", .flags = EditorGroup},
        {.number = 63, .name = "SHText", .kind = Kind::StaticText, .rect = {656, 84, 40, 20}, .locks = R, .tab = 15,
         .text = "S/H:", .flags = EditorGroup},
        {.number = 64, .name = "DiscountSHText", .kind = Kind::StaticText, .rect = {596, 114, 90, 20}, .locks = R,
         .tab = 16, .text = "Discount S/H:", .flags = EditorGroup},
        {.number = 65, .name = "DiscontinuedCheckBox", .bind = member<&ProductsPage::DiscontinuedCheckBox>,
         .kind = Kind::CheckBox, .rect = {409, 269, 110, 20}, .locks = R, .tab = 17, .text = "Discontinued",
         .flags = EditorGroup},
    };
    return rows;
}

void ProductsPage::bindEvents()
{
    onSortColumn(ProductsListBox, "ProductsListBox_SortColumn",
                 [this](int column) { return ProductsListBox_SortColumn(column); });
    KV_ON(ProductsListBox, &platform::ListBox::lostFocus, ProductsListBox_LostFocus);
    KV_ON(ProductsListBox, &platform::ListBox::gotFocus, ProductsListBox_GotFocus);
    KV_ON(ProductsListBox, &platform::ListBox::change, ProductsListBox_Change);
    KV_FIELD_GT(ProductNumberEditField);
    KV_FIELD_LGT(ProductPriceEditField);
    KV_FIELD_LGT(ProductShippingEditField);
    KV_FIELD_LGT(DiscountPriceEditField);
    KV_FIELD_LGT(DiscountShippingEditField);
    KV_FIELD_LGT(ProductNameEditField);
    KV_FIELD_GT(ProductDescriptionEditField);
    KV_ON(NewProductButton, &QPushButton::clicked, NewProductButton_Action);
    KV_ON(DeleteProductButton, &QPushButton::clicked, DeleteProductButton_Action);
    KV_ON(DiscontinuedCheckBox, &QCheckBox::toggled, DiscontinuedCheckBox_Action);
}

// ---- The list ----

void ProductsPage::ProductsListBox_Open()
{
    ProductsListBox->setHeading(0, QStringLiteral("Number"));
    ProductsListBox->setHeading(1, QStringLiteral("Product Name"));
    // Refilled rows make their texts from the products when they are shown.
    ProductsListBox->setCellSource(&refilledCellText);
    recordlist::keyRowsByRecord(ProductsListBox, GlobalModule::products);
}

bool ProductsPage::ProductsListBox_SortColumn(int column)
{
    return keepListOrder(column);
}

void ProductsPage::ProductsListBox_GotFocus()
{
    listFocusChanged(true);
}

void ProductsPage::ProductsListBox_LostFocus()
{
    listFocusChanged(false);
}

void ProductsPage::refreshProductsListBox()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        const int count = GlobalModule::products.count();
        recordlist::refillRows(
            ProductsListBox, [] { return GlobalModule::products.count(); }, [](int i) { (void)productAt(i); },
            {recordlist::showsRefillProgress(count, isFront()),
             QStringLiteral("Products Remaining to be displayed:"), QStringLiteral("Displaying Product orders")});
        // The selection first, the button second: the refill's rule for the
        // button stands over the change handler's.
        if (GlobalModule::products.count() > 0) {
            ProductsListBox->setListIndex(0);
            DeleteProductButton->setEnabled(true);
        } else {
            // No row to select, so no change to run the handler: the
            // editor is switched off here.
            ProductsListBox->setListIndex(-1);
            disableProductEditFields();
            DeleteProductButton->setEnabled(false);
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at refreshProductsListBox."));
    }
}

void ProductsPage::ProductsListBox_Change()
{
    try {
        // The loaded row keeps its texts: while the name is typed, its cell
        // shows the old name until the field is left.
        const int row = recordlist::rowToLoad(ProductsListBox, [this] { disableProductEditFields(); });
        if (row < 0)
            return;
        {
            const QScopedValueRollback loading(productIsLoading_, true);
            const Product& p = productAt(row + 1);
            enableProductEditFields();
            using products_expenses::withoutLeadingWhiteSpace;
            ProductNameEditField->setText(withoutLeadingWhiteSpace(toQString(p.productName())));
            ProductNumberEditField->setText(withoutLeadingWhiteSpace(toQString(p.ItemNumber())));
            ProductPriceEditField->setText(withoutLeadingWhiteSpace(toQString(p.price())));
            ProductDescriptionEditField->setText(withoutLeadingWhiteSpace(toQString(p.description())));
            DiscountPriceEditField->setText(withoutLeadingWhiteSpace(toQString(p.discountPrice())));
            ProductShippingEditField->setText(withoutLeadingWhiteSpace(toQString(p.shipping())));
            DiscountShippingEditField->setText(withoutLeadingWhiteSpace(toQString(p.discountShipping())));
            DiscontinuedCheckBox->setChecked(products::isDiscontinued(p));
            // A product loaded while the name field has the focus: its own
            // name is the one a rename at leaving the field starts from.
            if (ProductNameEditField->hasFocus())
                previousName_ = p.productName();
        }
        DeleteProductButton->setEnabled(ProductsListBox->selCount() != ProductsListBox->rowCount());
        requestMenuUpdate();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at ProductsListBox.change."));
    }
}

// ---- The editor group ----

void ProductsPage::enableProductEditFields()
{
    recordlist::setControlsEnabled(controlsWith(EditorGroup), true);
}

void ProductsPage::disableProductEditFields()
{
    recordlist::setControlsEnabled(controlsWith(EditorGroup), false);
}

// ---- The editor's fields ----

bool ProductsPage::editorMayStore() const
{
    return ProductsListBox->listIndex() != -1 && !productIsLoading_;
}

Product& ProductsPage::selectedProduct() const
{
    return recordlist::recordAt(GlobalModule::products, ProductsListBox->listIndex() + 1);
}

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
    selectedProduct().setField(value, toBytes(field->text()));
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
        previousName_ = selectedProduct().productName();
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
        selectedProduct().setProductName(toBytes(newName));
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
    if (!ProductNameEditField->hasFocus() || !editorMayStore() || selectedProduct().productName() == previousName_)
        return;
    renameProduct();
    // The field keeps the focus; a later rename starts from this name.
    previousName_ = selectedProduct().productName();
}

void ProductsPage::DiscontinuedCheckBox_Action()
{
    if (!editorMayStore())
        return;
    selectedProduct().setDiscontinued(products::discontinuedText(DiscontinuedCheckBox->isChecked()));
    markDocumentChanged();
}

// ---- Creating and deleting ----

void ProductsPage::NewProductButton_Action()
{
    createNewProduct();
}

void ProductsPage::DeleteProductButton_Action()
{
    deleteProduct();
}

void ProductsPage::createNewProduct()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        // A previous new product that was never named is stored under the
        // name its row shows; a name already stored (typed, but not yet
        // shown in the row) is never overwritten.
        const int rows = ProductsListBox->rowCount();
        if (rows >= 1 && products::isUntitledProductText(ProductsListBox->cell(rows - 1, 1))) {
            Product& last = *GlobalModule::products.at(rows);
            if (last.productName().empty())
                last.setProductName(toBytes(products::untitledProductText()));
        }
        auto product = std::make_shared<Product>(std::to_string(GlobalModule::products.count() + 1));
        GlobalModule::products.append(product);
        ProductsListBox->addRow(QStringList{products::numberCellText(*product), products::nameCellText(*product)});
        const int row = ProductsListBox->rowCount() - 1;
        ProductsListBox->setListIndex(row);
        recordlist::scrollRowToTop(ProductsListBox, row);
        ProductsListBox->setCell(ProductsListBox->listIndex(), 1, products::untitledProductText());
        mainWindow().orders().refreshProductOrderedPopupMenu();
        mainWindow().enableSaveMenuItem();
        ProductNumberEditField->setFocus();
        ProductNumberEditField->selectRange(0, int(ProductNumberEditField->text().size()));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at CreateNewProduct"));
    }
}

void ProductsPage::deleteProduct()
{
    try {
        recordlist::deleteSelectedRows(
            mainWindow(), ProductsListBox,
            {[] { return GlobalModule::products.count(); },
             [](std::vector<int> doomed) {
                 if (doomed.empty())
                     return;
                 GlobalModule::products.removeIndexes(std::move(doomed));
                 GlobalModule::mostRecentProductNameSelected.clear();
             },
             [this] {
                 mainWindow().orders().refreshProductOrderedPopupMenu();
                 refreshProductsListBox();
             }});
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at DeleteproductButton"));
    }
}
