#pragma once
// The order, product and expense records. Every stored field holds the
// company data file's bytes unchanged (UTF-8, or whatever the file held);
// the two date keys are derived at run time and never stored.

#include <memory>
#include <string>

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
    explicit Order(const std::string& orderNumber);
    void updateOrderDateInSeconds();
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
};

// Records are shared objects, compared by identity where "the same record"
// matters; the lists own them.
using OrderPtr = std::shared_ptr<Order>;
using ProductPtr = std::shared_ptr<Product>;
using ExpensePtr = std::shared_ptr<Expense>;
