#pragma once
// Finding orders, expenses and products by the criteria of the find windows.
// Plain functions over the record lists: no window, cursor or dialog.
//
// Every search keeps the records that meet every criterion that is set and
// returns their own indexes in the list (1-based, ascending, which is list
// order); the caller selects the first hit's own row (index - 1), records the
// hits' keys for Find Next and says when there was none.
//
// What the criteria match:
// - A text criterion is set when it is not empty, taken exactly as typed:
//   nothing is trimmed, so a single blank is a criterion. A record passes
//   when its field contains the criterion as a run of characters, ignoring
//   the case of letters ("smi" finds "Smith"). The field is the text stored
//   in the record, not what an editor shows: the month criterion "1" finds
//   "1", "01", "10", "11" and "12".
// - A popup criterion (the product ordered, the expense type) is set when
//   the popup shows a row other than its first ("Unspecified"), decided by
//   the row's index; the record's field must equal the chosen row's text,
//   ignoring case, as a whole (a name that merely contains it fails). An
//   expense is of the chosen type as every view decides it
//   (GlobalModule::isExpenseOfType: "postage " is of the type Postage).

#include "store/onebasedlist.h"
#include "store/records.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

// True when text contains criterion as a run of characters, ignoring letter
// case (Unicode case folding when both are valid UTF-8; otherwise byte by
// byte, ignoring the case of ASCII letters only). The empty criterion is
// contained in every text.
bool textContains(std::string_view text, std::string_view criterion);

// The order find window's criteria, named after the order fields they test.
struct OrderCriteria {
    std::string customerAddressLine1;
    std::string CustomerAddressLine2;
    std::string city;
    std::string country;
    std::string customerComment;
    std::string dayOrdered;
    std::string dayShipped;
    std::string customerFirstName;
    std::string customerLastName;
    std::string monthOrdered;
    std::string monthShipped;
    std::string orderNumber;
    std::string quantity;
    std::string notes;
    std::string shippingNumber;
    std::string emailAddress;
    std::string state;
    std::string yearOrdered;
    std::string yearShipped;
    std::string zip;
    // The product chosen in the popup; none while the popup is on its first row.
    std::optional<std::string> nameOfProjectOrdered;
};

// The expense find window's criteria.
struct ExpenseCriteria {
    // The expense type chosen in the popup; none while it is on its first row.
    std::optional<std::string> expenseType;
    std::string ExpenseItemPurchased;
    std::string ExpenseNotes;
    std::string amountPaid;
    std::string ExpenseMonth;
    std::string ExpenseDay;
    std::string ExpenseYear;
};

// The product find window's criteria (all text criteria; the price is matched
// as text against the price as stored).
struct ProductCriteria {
    std::string ItemNumber;
    std::string price;
    std::string productName;
    std::string description;
};

// Called now and then during a long search (every few thousand records), so
// that the caller can let the platform run its pending work.
using Pending = std::function<void()>;

// The indexes of the hits, ascending. A missing record (a null entry) is no hit.
std::vector<int> findOrders(const OneBasedList<OrderPtr>& orders, const OrderCriteria& criteria,
                            const Pending& pending = {});
std::vector<int> findExpenses(const OneBasedList<ExpensePtr>& expenses, const ExpenseCriteria& criteria,
                              const Pending& pending = {});
std::vector<int> findProducts(const OneBasedList<ProductPtr>& products, const ProductCriteria& criteria,
                              const Pending& pending = {});

// True when at least one criterion is set (the rule that enables Search).
bool anySet(const OrderCriteria& criteria);
bool anySet(const ExpenseCriteria& criteria);
bool anySet(const ProductCriteria& criteria);

} // namespace search
