// The Products tab: its rows of the layout table, the binding of its control
// events, the products list and its refill, the product editor's handlers,
// and creating and deleting products.

#include "products_expenses/productspage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "platform/controls.h"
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

// A deletion leaves the Delete button to the refill and the change handler.
const RecordPageRules kRules{
    .refillCaption = QStringLiteral("Products Remaining to be displayed:"),
    .refillTitle = QStringLiteral("Displaying Product orders"),
    .emptyRefillSwitchesEditorOff = true,
    .deletionSwitchesButtonOffBelowTwo = false,
    .refillFailed = QStringLiteral("Exception at refreshProductsListBox."),
    .loadFailed = QStringLiteral("Exception at ProductsListBox.change."),
    .createFailed = QStringLiteral("Exception at CreateNewProduct"),
    .deleteFailed = QStringLiteral("Exception at DeleteproductButton"),
};

} // namespace

ProductsPage::ProductsPage(MainWindow& window, QWidget* content)
    : ProductsRecordPage(window, content, GlobalModule::products, kRules)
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

// ---- The list's own events ----

void ProductsPage::ProductsListBox_Open()
{
    ProductsListBox->setHeading(0, QStringLiteral("Number"));
    ProductsListBox->setHeading(1, QStringLiteral("Product Name"));
    showRecordsInList();
}

QString ProductsPage::cellText(const Product& product, int column) const
{
    return column == 0 ? products::numberCellText(product) : products::nameCellText(product);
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

void ProductsPage::ProductsListBox_Change()
{
    // The loaded row keeps its texts: while the name is typed, its cell
    // shows the old name until the field is left.
    loadSelectedRecord();
}

// ---- Loading the selected product ----

void ProductsPage::loadRecord(int index)
{
    const Product& p = recordAt(index);
    enableProductEditFields();
    showStoredTexts(p, {
                           {ProductNameEditField, Product::Field::productName},
                           {ProductNumberEditField, Product::Field::ItemNumber},
                           {ProductPriceEditField, Product::Field::price},
                           {ProductDescriptionEditField, Product::Field::description},
                           {DiscountPriceEditField, Product::Field::discountPrice},
                           {ProductShippingEditField, Product::Field::shipping},
                           {DiscountShippingEditField, Product::Field::discountShipping},
                       });
    DiscontinuedCheckBox->setChecked(products::isDiscontinued(p));
    // A product loaded while the name field has the focus: its own name is
    // the one a rename at leaving the field starts from.
    if (ProductNameEditField->hasFocus())
        previousName_ = p.productName();
}

void ProductsPage::recordLoaded()
{
    DeleteProductButton->setEnabled(ProductsListBox->selCount() != ProductsListBox->rowCount());
}

// ---- The editor's fields ----

bool ProductsPage::editorMayStore() const
{
    return ProductsListBox->listIndex() != -1 && !productIsLoading();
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

// ---- Creating and deleting ----

void ProductsPage::NewProductButton_Action()
{
    createNewProduct();
}

void ProductsPage::DeleteProductButton_Action()
{
    deleteProduct();
}

std::shared_ptr<Product> ProductsPage::newRecord()
{
    // A previous new product that was never named is stored under the name
    // its row shows; a name already stored (typed, but not yet shown in the
    // row) is never overwritten.
    const int rows = ProductsListBox->rowCount();
    if (rows >= 1 && products::isUntitledProductText(ProductsListBox->cell(rows - 1, 1))) {
        Product& last = recordAt(rows);
        if (last.productName().empty())
            last.setProductName(toBytes(products::untitledProductText()));
    }
    return std::make_shared<Product>(std::to_string(GlobalModule::products.count() + 1));
}

QStringList ProductsPage::newRowTexts(const Product& product) const
{
    return {products::numberCellText(product), products::nameCellText(product)};
}

void ProductsPage::recordCreated(int)
{
    ProductsListBox->setCell(ProductsListBox->listIndex(), 1, products::untitledProductText());
    mainWindow().orders().refreshProductOrderedPopupMenu();
    mainWindow().enableSaveMenuItem();
    ProductNumberEditField->setFocus();
    ProductNumberEditField->selectRange(0, int(ProductNumberEditField->text().size()));
}

void ProductsPage::removeRecords(std::vector<int> indexes)
{
    if (indexes.empty())
        return;
    ProductsRecordPage::removeRecords(std::move(indexes));
    GlobalModule::mostRecentProductNameSelected.clear();
}

void ProductsPage::refillAfterDeletion()
{
    mainWindow().orders().refreshProductOrderedPopupMenu();
    refreshProductsListBox();
}
