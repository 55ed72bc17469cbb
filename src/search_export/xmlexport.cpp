#include "search_export/xmlexport.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <array>
#include <stdexcept>

namespace xmlexport {

namespace {

// The bytes copied as they are: printable ASCII but the four markup
// characters, and tab.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[std::size_t(c)] = true;
    plain['\t'] = true;
    for (unsigned char c : {'&', '"', '<', '>'})
        plain[c] = false;
    return plain;
}();

// Appends the cleaned text to out.
void appendCleaned(std::string& out, std::string_view text)
{
    std::string decoded;
    bool checked = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t run = i;
        while (i < text.size() && kPlain[static_cast<unsigned char>(text[i])])
            ++i;
        out.append(text.data() + run, i - run);
        if (i == text.size())
            break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // "&" becomes " and "; quotes, angle brackets and controls go.
            ++i;
            if (c == '&')
                out += " and ";
            continue;
        }
        if (!checked) {
            // Bytes that are not valid UTF-8 become U+FFFD, exactly as a
            // window decodes them; from here on the text is valid UTF-8.
            checked = true;
            const QByteArrayView rest(text.data() + i, qsizetype(text.size() - i));
            if (!rest.isValidUtf8()) {
                const QByteArray valid = QString::fromUtf8(rest).toUtf8();
                decoded.assign(valid.constData(), std::size_t(valid.size()));
                text = decoded;
                i = 0;
                continue;
            }
        }
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        // U+0080 .. U+009F, the second block of control characters.
        const bool c1Control = c == 0xC2 && b1 < 0xA0;
        // U+FFFE and U+FFFF, which XML does not allow.
        const bool notCharacter =
            c == 0xEF && b1 == 0xBF && (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE;
        if (!c1Control && !notCharacter)
            out.append(text.data() + i, length);
        i += length;
    }
}

} // namespace

std::string removeUnsupportedXMLcharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    appendCleaned(out, text);
    return out;
}

long long lineCount(int orders, int expenses, int products, int expenseTypes)
{
    return 3 + 24LL * orders + 10LL * expenses + 12LL * products + 4LL * expenseTypes;
}

namespace {

// The lines of one record, built in a buffer that is reused from record to
// record and written in one piece.
class RecordLines {
public:
    void start(const char* element)
    {
        buffer_.clear();
        buffer_ += "  <";
        buffer_ += element;
        buffer_ += ">\n";
    }
    void field(const char* element, const std::string& value)
    {
        buffer_ += "    <";
        buffer_ += element;
        buffer_ += '>';
        appendCleaned(buffer_, value);
        buffer_ += "</";
        buffer_ += element;
        buffer_ += ">\n";
    }
    void end(const char* element)
    {
        buffer_ += "  </";
        buffer_ += element;
        buffer_ += ">\n \n";
    }
    bool writeTo(QIODevice& out) const { return writeAll(out, buffer_); }

    static bool writeAll(QIODevice& out, const std::string& text)
    {
        return out.write(text.data(), qint64(text.size())) == qint64(text.size());
    }

private:
    std::string buffer_;
};

template <typename Record>
const Record& record(const OneBasedList<std::shared_ptr<Record>>& list, int i)
{
    if (!list[i])
        throw std::runtime_error("missing record " + std::to_string(i));
    return *list[i];
}

} // namespace

bool writeCompanyXml(QIODevice& out, std::string_view name, const OneBasedList<OrderPtr>& orders,
                     const OneBasedList<ExpensePtr>& expenses, const OneBasedList<ProductPtr>& products,
                     const OneBasedList<std::string>& expenseTypes, int* recordCounter,
                     const std::function<void()>& afterRecord)
{
    int counterStore = 0;
    int& counter = recordCounter ? *recordCounter : counterStore;
    counter = 0;

    std::string head = "<Kestrava-Company name=\"";
    head += removeUnsupportedXMLcharacters(name);
    head += "\">\n \n";
    if (!RecordLines::writeAll(out, head))
        return false;

    RecordLines lines;
    // Writes every record of one kind, counting them.
    auto writeKind = [&](int count, auto&& build) {
        counter = 1;
        for (int i = 1; i <= count; ++i) {
            build(i);
            if (!lines.writeTo(out))
                return false;
            ++counter;
            if (afterRecord)
                afterRecord();
        }
        return true;
    };

    const bool written =
        writeKind(orders.count(),
                  [&](int i) {
                      const Order& o = record(orders, i);
                      lines.start("Order");
                      lines.field("orderNumber", o.orderNumber);
                      lines.field("customerFirstName", o.customerFirstName);
                      lines.field("customerLastName", o.customerLastName);
                      lines.field("customerAddressLine1", o.customerAddressLine1);
                      lines.field("customerAddressLine2", o.CustomerAddressLine2);
                      lines.field("city", o.city);
                      lines.field("state", o.state);
                      lines.field("zip", o.zip);
                      lines.field("country", o.country);
                      lines.field("emailAddress", o.emailAddress);
                      lines.field("nameOfProjectOrdered", o.nameOfProjectOrdered);
                      lines.field("quantity", o.quantity);
                      lines.field("amountPaid", o.amountPaid);
                      lines.field("customerComment", o.customerComment);
                      lines.field("yearOrdered", o.yearOrdered);
                      lines.field("monthOrdered", o.monthOrdered);
                      lines.field("dayOrdered", o.dayOrdered);
                      lines.field("yearShipped", o.yearShipped);
                      lines.field("monthShipped", o.monthShipped);
                      lines.field("dayShipped", o.dayShipped);
                      lines.field("notes", o.notes);
                      lines.end("Order");
                  })
        && writeKind(expenses.count(),
                     [&](int i) {
                         const Expense& e = record(expenses, i);
                         lines.start("Expense");
                         lines.field("expenseItemPurchased", e.ExpenseItemPurchased);
                         lines.field("expenseType", e.expenseType);
                         lines.field("amountPaid", e.amountPaid);
                         lines.field("ExpenseYear", e.ExpenseYear);
                         lines.field("expenseMonth", e.ExpenseMonth);
                         lines.field("expenseDay", e.ExpenseDay);
                         lines.field("expenseNotes", e.ExpenseNotes);
                         lines.end("Expense");
                     })
        && writeKind(products.count(),
                     [&](int i) {
                         const Product& p = record(products, i);
                         lines.start("Product");
                         lines.field("ItemNumber", p.ItemNumber);
                         lines.field("manufacturerItemNumber", p.manufacturerItemNumber);
                         lines.field("productName", p.productName);
                         lines.field("description", p.description);
                         lines.field("price", p.price);
                         lines.field("shipping", p.shipping);
                         lines.field("discountPrice", p.discountPrice);
                         lines.field("discountShipping", p.discountShipping);
                         lines.field("discontinued", p.discontinued);
                         lines.end("Product");
                     })
        && writeKind(expenseTypes.count(), [&](int i) {
               lines.start("ExpenseType");
               lines.field("expenseTypeName", expenseTypes[i]);
               lines.end("ExpenseType");
           });
    if (!written)
        return false;
    return RecordLines::writeAll(out, std::string("</Kestrava-Company>\n"));
}

} // namespace xmlexport
