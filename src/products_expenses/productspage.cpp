// The Products tab: its texts and rules as a record page, its rows of the
// layout table and the binding of its control events to their handlers.

#include "products_expenses/productspage.h"

#include "mainwindow/mainwindow.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"

#include <QCheckBox>
#include <QPushButton>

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

// Hands the record page the window, the content widget, the shared GlobalModule::products list and
// kRules, so refills, loading, creating and deleting use those captions, failure messages and
// switches; with deletionSwitchesButtonOffBelowTwo false, recordLoaded decides the Delete button.
ProductsPage::ProductsPage(MainWindow& window, QWidget* content)
    : ProductsRecordPage(window, content, GlobalModule::products, kRules)
{
    // Gives the page a QObject name, which Qt lookups by name such as findChild can match.
    setObjectName(QStringLiteral("ProductsPage"));
}

// Defaulted: the controls are plain pointers, and nothing here releases them.
ProductsPage::~ProductsPage() = default;

// Each row describes one control: its number, object name, the member it is bound into (only for
// controls the handlers use, so the static texts have none), kind, position and size, the window
// edges it is locked to, tab order and optional text, help, list columns and flags. Only the list
// carries all four locks; the editor controls lock to the right edge and the two buttons to the
// bottom.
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
    // The static array outlives every call, so the returned span stays valid; its 18 rows carry
    // tab values 0 to 17 in row order.
    return rows;
}

// Reads the control members, so it needs them already bound from the layout table; before that
// they are all nullptr.
void ProductsPage::bindEvents()
{
    // The sort handler takes a column and returns a bool, so it is connected through onSortColumn
    // with a lambda and its name as text, not through KV_ON like the void handlers.
    onSortColumn(ProductsListBox, "ProductsListBox_SortColumn",
                 [this](int column) { return ProductsListBox_SortColumn(column); });
    // Gaining and losing focus both end in listFocusChanged, with true and false, which
    // productsListBoxHasFocus reads back through listHasFocus.
    KV_ON(ProductsListBox, &platform::ListBox::lostFocus, ProductsListBox_LostFocus);
    KV_ON(ProductsListBox, &platform::ListBox::gotFocus, ProductsListBox_GotFocus);
    // A new selection runs loadSelectedRecord; when the name field has the focus, loadRecord also
    // takes the loaded product's name into previousName_.
    KV_ON(ProductsListBox, &platform::ListBox::change, ProductsListBox_Change);
    // Number and description have no LostFocus handler, unlike the four money fields and the name
    // field bound with KV_FIELD_LGT, whose leaving turns the text into money text or runs the
    // rename.
    KV_FIELD_GT(ProductNumberEditField);
    KV_FIELD_LGT(ProductPriceEditField);
    KV_FIELD_LGT(ProductShippingEditField);
    KV_FIELD_LGT(DiscountPriceEditField);
    KV_FIELD_LGT(DiscountShippingEditField);
    // Its GotFocus takes previousName_ and its LostFocus renames from it, so both must stay bound
    // or orders would be matched against a stale name.
    KV_FIELD_LGT(ProductNameEditField);
    KV_FIELD_GT(ProductDescriptionEditField);
    // New and Delete reach the record page's createNewRecord and deleteSelectedRecords through
    // createNewProduct and deleteProduct.
    KV_ON(NewProductButton, &QPushButton::clicked, NewProductButton_Action);
    KV_ON(DeleteProductButton, &QPushButton::clicked, DeleteProductButton_Action);
    // toggled also fires when loadRecord calls setChecked with a different state, not only on
    // clicks, so DiscontinuedCheckBox_Action runs then too and relies on its editorMayStore check.
    KV_ON(DiscontinuedCheckBox, &QCheckBox::toggled, DiscontinuedCheckBox_Action);
}
