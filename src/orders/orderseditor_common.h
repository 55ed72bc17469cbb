#pragma once
// Helpers shared by the order editor's handlers: the guard, cleaning with
// write-back, the order in the selected row and marking the document
// changed. Internal to src/orders.

#include "mainwindow/mainwindow.h"
#include "store/records.h"

#include <QString>

namespace platform {
class EditField;
}

namespace orders {

// Element i of GlobalModule::orders; throws std::out_of_range for an index
// outside the list or an empty slot.
const Order& orderAt(int i);

// Step 1 of every field handler: a row is selected and no order is being
// loaded into the editor.
bool editorMayStore(const MainWindow& w);

// The order shown in the selected row (element list index + 1). Throws
// std::out_of_range when the list and the orders are out of step.
Order& selectedOrder(const MainWindow& w);

// Cleans the field's text with the character whitelist. When anything was
// removed, writes the cleaned text back (which raises the field's text
// change again, nested) and puts the caret after the last character.
void cleanAndWriteBack(platform::EditField* field);

// The document-changed flag and a menu re-evaluation (the two steps of
// enableSaveMenuItem, done in place by the field handlers).
void markDocumentChanged(MainWindow& w);

// The text with its leading white space removed (trailing kept).
QString withoutLeadingSpace(const QString& text);

// A number as plain decimal text that reads back as the same number, with
// no exponent (the amount before it is made money text).
QString plainNumberText(double value);

} // namespace orders
