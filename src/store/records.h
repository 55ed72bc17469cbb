#pragma once
// The order, product and expense records. Every stored field holds the
// company data file's bytes unchanged (UTF-8, or whatever the file held);
// the two date keys are derived at run time and never stored.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Order {
    std::string customerFirstName;
    std::string customerLastName;
    std::string customerAddressLine1;
    std::string CustomerAddressLine2;
    std::string city;
    std::string state;
    std::string zip;
    std::string country;
    std::string customerComment;
    std::string emailAddress;
    std::string orderNumber;
    std::string yearOrdered;
    std::string yearShipped;
    std::string monthOrdered;
    std::string monthShipped;
    std::string dayOrdered;
    std::string dayShipped;
    std::string nameOfProjectOrdered;
    std::string unused1, unused2, unused3, unused4, unused5, unused6;
    std::string unused7, unused8, unused9, unused10, unused11, unused12;
    std::string amountPaid;
    std::string notes;
    std::string quantity;
    std::string shippingNumber;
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
};

struct Product {
    std::string productName;
    std::string ItemNumber;
    std::string price;
    std::string description;
    std::string manufacturerItemNumber;
    std::string unused2, unused3, unused4, unused5, unused6;
    std::string unused7, unused8, unused9, unused10, unused11;
    std::string shipping;
    std::string discontinued;
    std::string discountShipping;
    std::string discountPrice;
    std::string unused1;

    Product() = default;
    // A copy of another product's nine named fields (reserved fields empty).
    explicit Product(const Product& other, int copyTag);
    // A new product with this item number.
    explicit Product(const std::string& itemNumber);
};

struct Expense {
    std::string unused2, unused3, unused4, unused5, unused6;
    std::string unused7, unused8, unused9, unused10, unused11;
    std::string unused1;
    std::string unused12;
    std::string unused13;
    std::string ExpenseItemPurchased;
    std::string ExpenseNotes;
    std::string amountPaid;
    std::string ExpenseMonth;
    std::string ExpenseDay;
    std::string ExpenseYear;
    std::string expenseType;
    double expenseDateInSeconds = 0;

    Expense() = default;
    // A new expense dated today with the first expense type; the integer only
    // selects this form.
    explicit Expense(int);
    void updateExpenseDateInSeconds();
    void updateExpenseDateInSeconds(double secondsOfDay);
};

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
