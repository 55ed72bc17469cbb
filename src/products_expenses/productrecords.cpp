// Creating and deleting products: what a new product is, what follows its
// creation, and what a deletion adds to the record page's.

#include "products_expenses/productspage.h"

#include "mainwindow/mainwindow.h"
#include "platform/listbox.h"
#include "products_expenses/productrows.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// ---- Creating ----

void ProductsPage::NewProductButton_Action()
{
    createNewProduct();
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

void ProductsPage::recordCreated(int)
{
    ProductsListBox->setCell(ProductsListBox->listIndex(), 1, products::untitledProductText());
    mainWindow().orders().refreshProductOrderedPopupMenu();
    mainWindow().enableSaveMenuItem();
    ProductNumberEditField->setFocus();
    ProductNumberEditField->selectRange(0, int(ProductNumberEditField->text().size()));
}

// ---- Deleting ----

void ProductsPage::DeleteProductButton_Action()
{
    deleteProduct();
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
