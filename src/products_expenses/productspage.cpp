// The Products tab: its rows of the layout table, the binding of its control
// events, and the least the main window relies on of the products list.

#include "products_expenses/productspage.h"
#include "products_expenses/recordliststandin.h"

#include "mainwindow/mainwindow.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QCheckBox>
#include <QPushButton>

#include <memory>

namespace {

QStringList productRow(const Product& p)
{
    return {toQString(p.ItemNumber()), toQString(p.productName())};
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
    static const Row rows[] = {
        {.number = 44, .name = "ProductsListBox", .bind = member<&ProductsPage::ProductsListBox>,
         .kind = Kind::ListBox, .rect = {39, 54, 343, 540}, .locks = L | T | R | B, .tab = 0,
         .help = "Select a product to view its details", .columns = "95,*"},
        {.number = 45, .name = "ProductNumberEditField", .bind = member<&ProductsPage::ProductNumberEditField>,
         .kind = Kind::EditField, .rect = {509, 54, 70, 22}, .locks = R, .tab = 1},
        {.number = 46, .name = "ProductPriceEditField", .bind = member<&ProductsPage::ProductPriceEditField>,
         .kind = Kind::EditField, .rect = {509, 84, 70, 22}, .locks = R, .tab = 2, .flags = AlignRight},
        {.number = 47, .name = "ProductShippingEditField", .bind = member<&ProductsPage::ProductShippingEditField>,
         .kind = Kind::EditField, .rect = {689, 84, 70, 22}, .locks = R, .tab = 3, .flags = AlignRight},
        {.number = 48, .name = "DiscountPriceEditField", .bind = member<&ProductsPage::DiscountPriceEditField>,
         .kind = Kind::EditField, .rect = {509, 114, 70, 22}, .locks = R, .tab = 4, .flags = AlignRight},
        {.number = 49, .name = "DiscountShippingEditField", .bind = member<&ProductsPage::DiscountShippingEditField>,
         .kind = Kind::EditField, .rect = {689, 114, 70, 22}, .locks = R, .tab = 5, .flags = AlignRight},
        {.number = 50, .name = "ProductNameEditField", .bind = member<&ProductsPage::ProductNameEditField>,
         .kind = Kind::EditField, .rect = {409, 174, 348, 22}, .locks = R, .tab = 6},
        {.number = 51, .name = "ProductDescriptionEditField",
         .bind = member<&ProductsPage::ProductDescriptionEditField>, .kind = Kind::EditField,
         .rect = {409, 239, 348, 22}, .locks = R, .tab = 7},
        {.number = 52, .name = "NewProductButton", .bind = member<&ProductsPage::NewProductButton>,
         .kind = Kind::PushButton, .rect = {189, 610, 135, 20}, .locks = B, .tab = 8, .text = "New Product"},
        {.number = 53, .name = "DeleteProductButton", .bind = member<&ProductsPage::DeleteProductButton>,
         .kind = Kind::PushButton, .rect = {39, 610, 135, 20}, .locks = B, .tab = 9, .text = "Delete Product"},
        {.number = 55, .name = "ProductNameText", .kind = Kind::StaticText, .rect = {409, 150, 106, 20}, .locks = R,
         .tab = 10, .text = "Product Name:"},
        {.number = 56, .name = "ProductDescriptionText", .kind = Kind::StaticText, .rect = {409, 215, 143, 20},
         .locks = R, .tab = 11, .text = "Product Description:"},
        {.number = 57, .name = "PriceText", .kind = Kind::StaticText, .rect = {468, 84, 60, 20}, .locks = R,
         .tab = 12, .text = "Price:"},
        {.number = 58, .name = "ItemNumberText", .kind = Kind::StaticText, .rect = {438, 54, 69, 20}, .locks = R,
         .tab = 13, .text = "Product #:"},
        {.number = 62, .name = "DiscountPriceText", .kind = Kind::StaticText, .rect = {409, 114, 110, 20}, .locks = R,
         .tab = 14, .text = "Discount Price:"},
        {.number = 63, .name = "SHText", .kind = Kind::StaticText, .rect = {656, 84, 40, 20}, .locks = R, .tab = 15,
         .text = "S/H:"},
        {.number = 64, .name = "DiscountSHText", .kind = Kind::StaticText, .rect = {596, 114, 90, 20}, .locks = R,
         .tab = 16, .text = "Discount S/H:"},
        {.number = 65, .name = "DiscontinuedCheckBox", .bind = member<&ProductsPage::DiscontinuedCheckBox>,
         .kind = Kind::CheckBox, .rect = {409, 269, 110, 20}, .locks = R, .tab = 17, .text = "Discontinued"},    };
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

void ProductsPage::refreshProductsListBox()
{
    try {
        std::vector<platform::ListRowModel::Row> rows;
        for (const ProductPtr& p : GlobalModule::products)
            rows.push_back({productRow(*p), 0});
        products_expenses::refill(ProductsListBox, DeleteProductButton, std::move(rows));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at refreshProductsListBox."));
    }
}

void ProductsPage::createNewProduct()
{
    try {
        auto product = std::make_shared<Product>(std::to_string(GlobalModule::products.count() + 1));
        product->setProductName("Untitled Product");
        GlobalModule::products.append(product);
        ProductsListBox->addRow(productRow(*product));
        ProductsListBox->setListIndex(ProductsListBox->rowCount() - 1);
        mainWindow().orders().refreshProductOrderedPopupMenu();
        mainWindow().enableSaveMenuItem();
        ProductNumberEditField->setFocus();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at CreateNewProduct"));
    }
}

void ProductsPage::deleteProduct()
{
    try {
        const int remembered = ProductsListBox->listIndex();
        if (products_expenses::deleteSelected(mainWindow(), ProductsListBox, GlobalModule::products)) {
            GlobalModule::mostRecentProductNameSelected.clear();
            mainWindow().orders().refreshProductOrderedPopupMenu();
            refreshProductsListBox();
            products_expenses::afterDeletion(mainWindow(), ProductsListBox, remembered);
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at DeleteproductButton"));
    }
}

void ProductsPage::disableProductEditFields() {}
void ProductsPage::enableProductEditFields() {}

bool ProductsPage::ProductsListBox_SortColumn(int column)
{
    return keepListOrder(column);
}

void ProductsPage::ProductsListBox_Open()
{
    ProductsListBox->setHeading(0, QStringLiteral("Product #"));
    ProductsListBox->setHeading(1, QStringLiteral("Product Name"));
}

void ProductsPage::ProductsListBox_LostFocus()
{
    listFocusChanged(false);
}

void ProductsPage::ProductsListBox_GotFocus()
{
    listFocusChanged(true);
}

void ProductsPage::ProductsListBox_Change()
{
    if (products_expenses::reselectLastRowWhenEmptied(ProductsListBox))
        return;
    if (ProductsListBox->selCount() == 1) {
        productIsLoading_ = true;
        const Product& p = *GlobalModule::products[ProductsListBox->listIndex() + 1];
        ProductNumberEditField->setText(toQString(p.ItemNumber()));
        ProductNameEditField->setText(toQString(p.productName()));
        ProductPriceEditField->setText(toQString(p.price()));
        productIsLoading_ = false;
        requestMenuUpdate();
    }
}

// ---- The editor (still to be built) ----

#define KV_EDITOR_FIELD(field)                                                  \
    void ProductsPage::field##_GotFocus() { editorFieldGotFocus(field); }      \
    void ProductsPage::field##_TextChange() {}
KV_EDITOR_FIELD(ProductNumberEditField)
KV_EDITOR_FIELD(ProductPriceEditField)
KV_EDITOR_FIELD(ProductShippingEditField)
KV_EDITOR_FIELD(DiscountPriceEditField)
KV_EDITOR_FIELD(DiscountShippingEditField)
KV_EDITOR_FIELD(ProductNameEditField)
KV_EDITOR_FIELD(ProductDescriptionEditField)
#undef KV_EDITOR_FIELD

void ProductsPage::ProductPriceEditField_LostFocus() {}
void ProductsPage::ProductShippingEditField_LostFocus() {}
void ProductsPage::DiscountPriceEditField_LostFocus() {}
void ProductsPage::DiscountShippingEditField_LostFocus() {}
void ProductsPage::ProductNameEditField_LostFocus() {}

void ProductsPage::NewProductButton_Action()
{
    createNewProduct();
}

void ProductsPage::DeleteProductButton_Action()
{
    deleteProduct();
}

void ProductsPage::DiscontinuedCheckBox_Action() {}
