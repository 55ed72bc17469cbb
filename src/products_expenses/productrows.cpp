/*
 * Derives the products list's cell texts and the Discontinued flag from a product; comparisons go
 * through GlobalModule::textEquals rather than byte equality.
 */
#include "products_expenses/productrows.h"

#include "store/qtext.h"
#include "store/textfunctions.h"

namespace products {

QString untitledProductText()
{
    return QStringLiteral("Untitled Product");
}

QString numberCellText(const Product& product)
{
    return toQString(product.ItemNumber());
}

QString nameCellText(const Product& product)
{
    return toQString(product.productName());
}

bool isDiscontinued(const Product& product)
{
    return GlobalModule::textEquals(product.discontinued(), "True");
}

std::string discontinuedText(bool ticked)
{
    return ticked ? "True" : "False";
}

bool isUntitledProductText(const QString& cell)
{
    // Compares with its own literal, not untitledProductText(), so both texts must change
    // together.
    return GlobalModule::textEquals(toBytes(cell), "Untitled Product");
}

} // namespace products
