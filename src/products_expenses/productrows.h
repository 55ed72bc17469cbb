#pragma once
// The texts of the products list's two columns and the Discontinued flag,
// as pure functions of a product, so that the refill, creating a product and
// the editor's handlers show the same thing.

#include "store/records.h"

#include <QString>
#include <string>

namespace products {

// The "Product Name" cell of a new product's row while its stored name is
// still empty.
QString untitledProductText();

// Column 0 ("Number"): the item number as stored, untrimmed.
QString numberCellText(const Product& product);
// Column 1 ("Product Name"): the name as stored, untrimmed.
QString nameCellText(const Product& product);

// Whether the Discontinued box shows ticked: the stored text is "True"
// (the application's text equality, so "true" counts; "False", the empty
// text and anything else do not).
bool isDiscontinued(const Product& product);
// What the box stores: "True" or "False".
std::string discontinuedText(bool ticked);

// Whether a cell shows the "Untitled Product" text (the application's text
// equality), which New Product reads from the last row.
bool isUntitledProductText(const QString& cell);

} // namespace products
