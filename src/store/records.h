#pragma once
// The order, product and expense records. Every stored field holds the
// company data file's bytes unchanged (UTF-8, or whatever the file held);
// the two date keys are derived at run time and never stored.
//
// A record's text fields live in one block (store/fieldblock.h). Each field
// has a named reader, e.g. customerFirstName(), which gives a view that stays
// valid until the record's next change, and a named setter,
// setCustomerFirstName(). The fields are numbered in the company data file's
// line order; field(i) and setField(i, value) reach them by number, for the
// file's reader and writer and for code that walks every field.

#include "store/fieldblock.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace store {
struct RecordStorage;
}

// The fields of each record in the company data file's line order:
// X(reader name, the setter's name after "set").
#define KESTRAVA_ORDER_FIELDS(X) \
    X(customerFirstName, CustomerFirstName) \
    X(customerLastName, CustomerLastName) \
    X(customerAddressLine1, CustomerAddressLine1) \
    X(CustomerAddressLine2, CustomerAddressLine2) \
    X(city, City) \
    X(state, State) \
    X(zip, Zip) \
    X(country, Country) \
    X(emailAddress, EmailAddress) \
    X(customerComment, CustomerComment) \
    X(orderNumber, OrderNumber) \
    X(nameOfProjectOrdered, NameOfProjectOrdered) \
    X(monthOrdered, MonthOrdered) \
    X(dayOrdered, DayOrdered) \
    X(yearOrdered, YearOrdered) \
    X(monthShipped, MonthShipped) \
    X(dayShipped, DayShipped) \
    X(yearShipped, YearShipped) \
    X(shippingNumber, ShippingNumber) \
    X(quantity, Quantity) \
    X(notes, Notes) \
    X(amountPaid, AmountPaid) \
    X(unused1, Unused1) \
    X(unused2, Unused2) \
    X(unused3, Unused3) \
    X(unused4, Unused4) \
    X(unused5, Unused5) \
    X(unused6, Unused6) \
    X(unused7, Unused7) \
    X(unused8, Unused8) \
    X(unused9, Unused9) \
    X(unused10, Unused10) \
    X(unused11, Unused11) \
    X(unused12, Unused12)

#define KESTRAVA_PRODUCT_FIELDS(X) \
    X(productName, ProductName) \
    X(ItemNumber, ItemNumber) \
    X(description, Description) \
    X(price, Price) \
    X(manufacturerItemNumber, ManufacturerItemNumber) \
    X(discountPrice, DiscountPrice) \
    X(shipping, Shipping) \
    X(discountShipping, DiscountShipping) \
    X(discontinued, Discontinued) \
    X(unused1, Unused1) \
    X(unused2, Unused2) \
    X(unused3, Unused3) \
    X(unused4, Unused4) \
    X(unused5, Unused5) \
    X(unused6, Unused6) \
    X(unused7, Unused7) \
    X(unused8, Unused8) \
    X(unused9, Unused9) \
    X(unused10, Unused10) \
    X(unused11, Unused11)

#define KESTRAVA_EXPENSE_FIELDS(X) \
    X(ExpenseItemPurchased, ExpenseItemPurchased) \
    X(ExpenseNotes, ExpenseNotes) \
    X(amountPaid, AmountPaid) \
    X(ExpenseMonth, ExpenseMonth) \
    X(ExpenseDay, ExpenseDay) \
    X(ExpenseYear, ExpenseYear) \
    X(expenseType, ExpenseType) \
    X(unused1, Unused1) \
    X(unused2, Unused2) \
    X(unused3, Unused3) \
    X(unused4, Unused4) \
    X(unused5, Unused5) \
    X(unused6, Unused6) \
    X(unused7, Unused7) \
    X(unused8, Unused8) \
    X(unused9, Unused9) \
    X(unused10, Unused10) \
    X(unused11, Unused11) \
    X(unused12, Unused12) \
    X(unused13, Unused13)

#define KESTRAVA_FIELD_ENUM(name, Setter) name,
#define KESTRAVA_FIELD_ACCESSORS(name, Setter)                                                                 \
    std::string_view name() const { return storage.get(int(Field::name)); }                                   \
    void set##Setter(std::string_view value) { storage.set(int(Field::name), value); }

// What the three records share: the numbered fields and their block.
#define KESTRAVA_RECORD_FIELDS(LIST)                                                                          \
    enum class Field : int { LIST(KESTRAVA_FIELD_ENUM) };                                                     \
    static constexpr int kFieldCount = 0 LIST(KESTRAVA_FIELD_COUNT);                                          \
    LIST(KESTRAVA_FIELD_ACCESSORS)                                                                            \
    std::string_view field(int i) const { return storage.get(i); }                                            \
    std::string_view field(Field f) const { return storage.get(int(f)); }                                     \
    void setField(int i, std::string_view value) { storage.set(i, value); }                                   \
    void setField(Field f, std::string_view value) { storage.set(int(f), value); }
#define KESTRAVA_FIELD_COUNT(name, Setter) +1

struct Order {
    KESTRAVA_RECORD_FIELDS(KESTRAVA_ORDER_FIELDS)
    double orderDateInSeconds = 0;

    Order() = default;
    // A new order dated today, numbered orderNumber (see records.cpp).
    // firstProductRow is the first row of the product popup, or none when
    // the popup is empty (or there is no window): the order names the
    // product last chosen, else that row, else no product.
    Order(const std::string& orderNumber, const std::optional<std::string>& firstProductRow);
    void updateOrderDateInSeconds();
    // The same with a time of day already read (the loader reads it once).
    void updateOrderDateInSeconds(double secondsOfDay);

private:
    // The fields' bytes, reached by the readers and setters above; only the
    // store reaches the block itself (store/recordstorage.h).
    friend struct store::RecordStorage;
    FieldBlock<34> storage;
};

struct Product {
    KESTRAVA_RECORD_FIELDS(KESTRAVA_PRODUCT_FIELDS)

    Product() = default;
    // A copy of another product's nine named fields (reserved fields empty).
    static Product copyOfNamedFields(const Product& other);
    // A new product with this item number.
    explicit Product(const std::string& itemNumber);

private:
    friend struct store::RecordStorage;
    FieldBlock<20> storage;
};

struct Expense {
    KESTRAVA_RECORD_FIELDS(KESTRAVA_EXPENSE_FIELDS)
    double expenseDateInSeconds = 0;

    Expense() = default;
    // A new expense dated today with the first expense type.
    static Expense datedToday();
    void updateExpenseDateInSeconds();
    void updateExpenseDateInSeconds(double secondsOfDay);

private:
    friend struct store::RecordStorage;
    FieldBlock<20> storage;
};

static_assert(Order::kFieldCount == 34 && Product::kFieldCount == 20 && Expense::kFieldCount == 20);

// The date key of three date texts, built from year, month and day in one
// step: a month beyond 1..12 rolls into the next or previous years and a day
// beyond its month into the next or previous months. secondsOfDay is the time
// of day at which the key is computed (0..86399). Keys are only ever compared
// with keys of the same run.
double dateKeyInSeconds(std::string_view year, std::string_view month, std::string_view day,
                        double secondsOfDay);
// The current local time of day in seconds, from the platform clock.
double currentSecondsOfDay();

// Records are shared objects, compared by identity where "the same record"
// matters; the lists own them.
using OrderPtr = std::shared_ptr<Order>;
using ProductPtr = std::shared_ptr<Product>;
using ExpensePtr = std::shared_ptr<Expense>;
