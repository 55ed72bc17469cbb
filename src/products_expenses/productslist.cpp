// The products list: its headings and cells, heading clicks, focus flag,
// and the change handler that loads the selected product into the editor.

#include "products_expenses/productspage.h"

#include "platform/listbox.h"
#include "products_expenses/productrows.h"

#include <QCheckBox>
#include <QPushButton>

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
