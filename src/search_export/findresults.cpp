/*
 * Turns search hits into the text keys kept for Find Next, records or empties those keys, and
 * steps a position through them with wrap-around. It also finds the row a key now stands on. Keys
 * are order numbers, item numbers, or expense indexes as decimal text, and the row lookups match
 * them against the current lists.
 */
#include "search_export/findresults.h"

#include "store/textfunctions.h"

#include <algorithm>

namespace search {

const char* kindText(Kind kind)
{
    switch (kind) {
    case Kind::Order:
        return "order";
    case Kind::Expense:
        return "expense";
    case Kind::Product:
        return "product";
    }
    // Reached only for a value outside the three enumerators, which yields empty text.
    return "";
}

std::vector<std::string> orderKeys(const OneBasedList<OrderPtr>& orders, const std::vector<int>& hits)
{
    std::vector<std::string> keys;
    keys.reserve(hits.size());
    for (int i : hits)
        keys.emplace_back(orders[i]->orderNumber());
    return keys;
}

std::vector<std::string> productKeys(const OneBasedList<ProductPtr>& products, const std::vector<int>& hits)
{
    std::vector<std::string> keys;
    keys.reserve(hits.size());
    for (int i : hits)
        keys.emplace_back(products[i]->ItemNumber());
    return keys;
}

std::vector<std::string> expenseKeys(const std::vector<int>& hits)
{
    std::vector<std::string> keys;
    keys.reserve(hits.size());
    for (int i : hits)
        keys.push_back(std::to_string(i));
    return keys;
}

void emptyFindResults(OneBasedList<std::string>& itemsFound, int& currentItemFound)
{
    itemsFound.clear();
    currentItemFound = 0;
}

void recordFindResults(OneBasedList<std::string>& itemsFound, std::string& typeOfItemFound,
                       int& currentItemFound, Kind kind, const std::vector<std::string>& keys)
{
    if (keys.size() < 2)
        return;
    // The keys go into a fresh list that is swapped in whole, so itemsFound changes in one step.
    OneBasedList<std::string> recorded;
    recorded.reserve(int(keys.size()));
    for (const std::string& k : keys)
        recorded.append(k);
    itemsFound.swapEntries(recorded);
    currentItemFound = 1;
    typeOfItemFound = kindText(kind);
}

NextHit advanceFindNext(const OneBasedList<std::string>& itemsFound, int& currentItemFound)
{
    NextHit next;
    // A position outside 1 .. count (the last key shown, or none held)
    // starts again from the first key.
    if (itemsFound.count() <= currentItemFound || currentItemFound < 0) {
        // With 3 keys at position 3, the position resets here, the increment below makes it 1, and
        // key 1 comes back with wrapped set; at position 1 it simply becomes 2. An empty list also
        // reports wrapped, since 0 <= 0 takes this branch.
        currentItemFound = 0;
        next.wrapped = true;
    }
    // With no key held the position stays 0, as the find results always
    // have it then.
    if (itemsFound.isEmpty())
        return next;
    // Reached only with at least one key and a position in 0 .. count - 1, so the index lands in 1
    // .. count.
    ++currentItemFound;
    next.key = itemsFound[currentItemFound];
    return next;
}

namespace {

template <typename Record>
std::optional<int> firstRowWithKey(const OneBasedList<std::shared_ptr<Record>>& list, const std::string& key,
                                   int rowCount, std::string_view (Record::*field)() const, int* examined)
{
    // Only rows that both the list and its display have are searched; row r shows record r + 1.
    const int rows = std::min(rowCount, list.count());
    for (int r = 0; r < rows; ++r) {
        // examined is set before the comparison, so if the comparison throws, it names the row
        // being looked at.
        if (examined)
            *examined = r;
        const Record* record = list[r + 1].get();
        if (record && GlobalModule::textEquals((record->*field)(), key))
            return r;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> rowOfOrderKey(const OneBasedList<OrderPtr>& orders, const std::string& key, int rowCount,
                                 int* examined)
{
    return firstRowWithKey(orders, key, rowCount, &Order::orderNumber, examined);
}

std::optional<int> rowOfProductKey(const OneBasedList<ProductPtr>& products, const std::string& key, int rowCount,
                                   int* examined)
{
    return firstRowWithKey(products, key, rowCount, &Product::ItemNumber, examined);
}

std::optional<int> rowOfExpenseKey(const std::string& key, int rowCount)
{
    // The cast before the subtraction keeps the arithmetic in long long; key "5" with 10 rows
    // gives row 4, while "0" or "11" gives no row.
    const long long row = (long long)GlobalModule::textToWholeNumber(key) - 1;
    if (row < 0 || row >= rowCount)
        return std::nullopt;
    return int(row);
}

} // namespace search
