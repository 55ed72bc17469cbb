// Writes a small but realistic company data file (orders with customers and
// addresses, a few products, expenses of several types), for looking at the
// main window with a real company open:
//
//   kestrava_sample_company <file.kvd>

#include "store/companyfile.h"
#include "store/expensetypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <memory>
#include <string>

namespace {

// Pads single-digit numbers with a leading zero, so 7 gives "07" and 12 gives "12"; the month and
// day fields below are always written in two-digit form.
std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

// Takes exactly one argument, the path to write. It returns 2 on wrong usage, 1 when the file
// cannot be opened or written, and 0 once the whole company has been written.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: kestrava_sample_company <file.kvd>\n";
        return 2;
    }
    // There are twelve names, and six cities and states, which matches the i % 12 and i % 6
    // indexing below. Last names use (i * 5) % 12, and 5 shares no factor with 12, so every last
    // name turns up once in each run of twelve orders but is paired with a different first name:
    // order i = 1 is Grace Knuth.
    const char* firstNames[] = {"Ada", "Grace", "Alan", "Edsger", "Barbara", "Donald", "Frances", "Ken",
                                "Margaret", "Niklaus", "Radia", "Dennis"};
    const char* lastNames[] = {"Lovelace", "Hopper", "Turing", "Dijkstra", "Liskov", "Knuth", "Allen",
                               "Thompson", "Hamilton", "Wirth", "Perlman", "Ritchie"};
    const char* cities[] = {"Springfield", "Riverton", "Lakeside", "Fairview", "Georgetown", "Salem"};
    const char* states[] = {"IL", "OR", "WA", "CA", "TX", "MA"};
    const char* productNames[] = {"Walnut Desk Organizer", "Brass Bookends", "Leather Journal",
                                  "Fountain Pen Set", "Reading Lamp"};
    const char* prices[] = {"45.00", "32.50", "18.00", "64.00", "89.99"};

    CompanyFile::Company c;
    // Five products are numbered 1001 to 1005, each with a discount price equal to its price. Only
    // the last one, Reading Lamp, is discontinued.
    for (int i = 0; i < 5; ++i) {
        auto p = std::make_shared<Product>();
        p->setProductName(productNames[i]);
        p->setItemNumber(std::to_string(1001 + i));
        p->setPrice(prices[i]);
        p->setShipping("6.50");
        p->setDiscountPrice(prices[i]);
        p->setDiscountShipping("0.00");
        p->setDescription(std::string("Hand finished ") + productNames[i]);
        p->setDiscontinued(i == 4 ? "True" : "False");
        c.products.append(p);
    }
    // There are 42 orders, numbered 2301 to 2342. Each month gets four orders, on days 01, 08, 15
    // and 22, so i = 0..3 fall in January and the last two orders, i = 40 and 41, fall in
    // November.
    for (int i = 0; i < 42; ++i) {
        auto o = std::make_shared<Order>();
        o->setOrderNumber(std::to_string(2301 + i));
        o->setCustomerFirstName(firstNames[i % 12]);
        o->setCustomerLastName(lastNames[(i * 5) % 12]);
        o->setCustomerAddressLine1(std::to_string(100 + i * 7) + " Main Street");
        o->setCity(cities[i % 6]);
        o->setState(states[i % 6]);
        o->setZip(std::to_string(10000 + i * 137));
        o->setCountry("USA");
        o->setEmailAddress(std::string(firstNames[i % 12]) + "." + std::to_string(i) + "@example.com");
        o->setMonthOrdered(twoDigits(1 + (i / 4) % 12));
        o->setDayOrdered(twoDigits(1 + (i % 4) * 7));
        o->setYearOrdered("2026");
        // Every third order (i % 3 == 2) is left unshipped. The others ship in the month they were
        // ordered, two days later: an order of the 8th ships on the 10th.
        if (i % 3 != 2) {
            o->setMonthShipped(o->monthOrdered());
            o->setDayShipped(twoDigits(3 + (i % 4) * 7));
            o->setYearShipped("2026");
        }
        o->setNameOfProjectOrdered(productNames[i % 5]);
        // Orders 10, 21 and 32 get quantity "0", and the rest cycle through 1 to 3. The amount
        // paid is the product's price whatever the quantity.
        o->setQuantity(i % 11 == 10 ? "0" : std::to_string(1 + i % 3));
        o->setAmountPaid(prices[i % 5]);
        o->setCustomerComment(i % 4 == 0 ? "Gift wrap, please" : "");
        c.orders.append(o);
    }
    for (const std::string& t : GlobalModule::defaultExpenseTypes())
        c.expenseTypes.append(t);
    const char* items[] = {"Shipping boxes", "Printer paper", "Workshop rent", "Varnish", "Postage stamps",
                           "Brass fittings", "Leather hides", "Web hosting"};
    for (int i = 0; i < 16; ++i) {
        auto e = std::make_shared<Expense>();
        e->setExpenseItemPurchased(items[i % 8]);
        // Amounts step by 9 from 12.75, so the sixteenth expense (i = 15) pays 147.75.
        e->setAmountPaid(std::to_string(12 + i * 9) + ".75");
        e->setExpenseMonth(twoDigits(1 + i % 12));
        // Days run 1 + (i * 5) % 28, which stays within 01..28 for every month: i = 6 gives 30 %
        // 28 = 2, so day 03.
        e->setExpenseDay(twoDigits(1 + (i * 5) % 28));
        e->setExpenseYear("2026");
        // The index is 1 + i % count, which runs from 1 up to the list's count. This matches the
        // lists being read from 1 elsewhere, as with products[1] being the first product.
        e->setExpenseType(c.expenseTypes[1 + i % c.expenseTypes.count()]);
        c.expenses.append(e);
    }

    // The command-line path is decoded with the local 8-bit encoding. A failed open, or a write
    // that reports a negative byte count, sends the message to stderr and returns 1.
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(CompanyFile::writeCompany(c)) < 0) {
        QTextStream(stderr) << "cannot write " << f.fileName() << "\n";
        return 1;
    }
    return 0;
}
