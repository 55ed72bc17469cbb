#pragma once
// The find results the main window keeps for Find Next, and stepping
// through them. Plain functions over the three values the main window holds:
//   itemsFound        the keys of the last search's hits, from index 1
//   typeOfItemFound   their kind: "order", "product" or "expense"
//   currentItemFound  the index in itemsFound of the hit shown last
//
// A key is the hit's order number, its product's item number, or the
// expense's index in the expense list as decimal text. Order and product
// keys are looked up again at every Find Next, so they follow their record
// when records move; an expense key names whatever expense stands at that
// index then.
//
// The list holds either no key or two keys or more: a search with a single
// hit selects it but records nothing, so Find Next stays off.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <optional>
#include <string>
#include <vector>

namespace search {

enum class Kind { Order, Expense, Product };

// "order", "expense" or "product".
const char* kindText(Kind kind);

// The keys of hits (indexes into their list), in the order given.
std::vector<std::string> orderKeys(const OneBasedList<OrderPtr>& orders, const std::vector<int>& hits);
std::vector<std::string> productKeys(const OneBasedList<ProductPtr>& products, const std::vector<int>& hits);
std::vector<std::string> expenseKeys(const std::vector<int>& hits);

// Empties the keys and sets the position to 0; the kind keeps its value.
// Every search begins so; so do the deletes, Revert and opening a company.
void emptyFindResults(OneBasedList<std::string>& itemsFound, int& currentItemFound);

// Records a search's hits: only with more than one key, the keys from index
// 1, the position 1 (the hit the search selects) and the kind. With one key
// or none nothing changes.
void recordFindResults(OneBasedList<std::string>& itemsFound, std::string& typeOfItemFound,
                       int& currentItemFound, Kind kind, const std::vector<std::string>& keys);

// One Find Next step: after the last key the position wraps to the first.
struct NextHit {
    bool wrapped = false;              // the position went through 0 (menus are re-evaluated)
    std::optional<std::string> key;    // the key to show; none when no key is held
};
NextHit advanceFindNext(const OneBasedList<std::string>& itemsFound, int& currentItemFound);

// The row (0-based) that Find Next selects for a key, checked against the
// list's current row count; none when no row shows a record with that key.
// Orders and products: the first row whose record's key equals it (letter
// case ignored); examined (when given) follows the row being looked at, for
// a failure message. Expenses: the row before the index the key names.
std::optional<int> rowOfOrderKey(const OneBasedList<OrderPtr>& orders, const std::string& key, int rowCount,
                                 int* examined = nullptr);
std::optional<int> rowOfProductKey(const OneBasedList<ProductPtr>& products, const std::string& key,
                                   int rowCount, int* examined = nullptr);
std::optional<int> rowOfExpenseKey(const std::string& key, int rowCount);

} // namespace search
