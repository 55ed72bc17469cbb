#include "search_export/xmlexport.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <array>
#include <stdexcept>
#include <vector>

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

// The tags of one element's line, made once per kind: "    <name>" and
// "</name>" with the line end.
struct FieldTags {
    std::string open;
    std::string close;
    explicit FieldTags(const char* element)
        : open(std::string("    <") + element + ">"), close(std::string("</") + element + ">\n")
    {
    }
};

// The lines of one record, built in a buffer that is reused from record to
// record and written with a single write.
class RecordLines {
public:
    void start(const char* element)
    {
        buffer_.clear();
        buffer_ += "  <";
        buffer_ += element;
        buffer_ += ">\n";
    }
    void field(const FieldTags& tags, std::string_view value)
    {
        buffer_ += tags.open;
        appendCleaned(buffer_, value);
        buffer_ += tags.close;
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

// One field line of a record: the element and the record field it holds.
template <typename Record>
struct FieldLine {
    const char* element;
    typename Record::Field field;
};

// The field lines of each kind, in the order written. Five elements differ
// from their field's name in the case of the first letter, and orders and
// expenses both write amountPaid.
constexpr FieldLine<Order> kOrderLines[] = {
    {"orderNumber", Order::Field::orderNumber},
    {"customerFirstName", Order::Field::customerFirstName},
    {"customerLastName", Order::Field::customerLastName},
    {"customerAddressLine1", Order::Field::customerAddressLine1},
    {"customerAddressLine2", Order::Field::CustomerAddressLine2},
    {"city", Order::Field::city},
    {"state", Order::Field::state},
    {"zip", Order::Field::zip},
    {"country", Order::Field::country},
    {"emailAddress", Order::Field::emailAddress},
    {"nameOfProjectOrdered", Order::Field::nameOfProjectOrdered},
    {"quantity", Order::Field::quantity},
    {"amountPaid", Order::Field::amountPaid},
    {"customerComment", Order::Field::customerComment},
    {"yearOrdered", Order::Field::yearOrdered},
    {"monthOrdered", Order::Field::monthOrdered},
    {"dayOrdered", Order::Field::dayOrdered},
    {"yearShipped", Order::Field::yearShipped},
    {"monthShipped", Order::Field::monthShipped},
    {"dayShipped", Order::Field::dayShipped},
    {"notes", Order::Field::notes},
};

constexpr FieldLine<Expense> kExpenseLines[] = {
    {"expenseItemPurchased", Expense::Field::ExpenseItemPurchased},
    {"expenseType", Expense::Field::expenseType},
    {"amountPaid", Expense::Field::amountPaid},
    {"ExpenseYear", Expense::Field::ExpenseYear},
    {"expenseMonth", Expense::Field::ExpenseMonth},
    {"expenseDay", Expense::Field::ExpenseDay},
    {"expenseNotes", Expense::Field::ExpenseNotes},
};

constexpr FieldLine<Product> kProductLines[] = {
    {"ItemNumber", Product::Field::ItemNumber},
    {"manufacturerItemNumber", Product::Field::manufacturerItemNumber},
    {"productName", Product::Field::productName},
    {"description", Product::Field::description},
    {"price", Product::Field::price},
    {"shipping", Product::Field::shipping},
    {"discountPrice", Product::Field::discountPrice},
    {"discountShipping", Product::Field::discountShipping},
    {"discontinued", Product::Field::discontinued},
};

// Writes the records of one kind, counting them: 1 at the start, one more
// after each record. False as soon as a write fails.
class KindWriter {
public:
    KindWriter(QIODevice& out, int& counter, const std::function<void()>& afterRecord)
        : out_(out), counter_(counter), afterRecord_(afterRecord)
    {
    }

    template <typename Record, std::size_t N>
    bool records(const char* element, const OneBasedList<std::shared_ptr<Record>>& list,
                 const FieldLine<Record> (&fields)[N])
    {
        std::vector<FieldTags> tags;
        for (const FieldLine<Record>& f : fields)
            tags.emplace_back(f.element);
        return each(list.count(), [&](int i) {
            const Record* record = list[i].get();
            if (!record)
                throw std::runtime_error("missing record " + std::to_string(i));
            lines_.start(element);
            for (std::size_t k = 0; k < N; ++k)
                lines_.field(tags[k], record->field(fields[k].field));
            lines_.end(element);
        });
    }

    bool expenseTypes(const OneBasedList<std::string>& types)
    {
        const FieldTags tags("expenseTypeName");
        return each(types.count(), [&](int i) {
            lines_.start("ExpenseType");
            lines_.field(tags, types[i]);
            lines_.end("ExpenseType");
        });
    }

private:
    template <typename Build>
    bool each(int count, Build&& build)
    {
        counter_ = 1;
        for (int i = 1; i <= count; ++i) {
            build(i);
            if (!lines_.writeTo(out_))
                return false;
            ++counter_;
            if (afterRecord_)
                afterRecord_();
        }
        return true;
    }

    QIODevice& out_;
    int& counter_;
    const std::function<void()>& afterRecord_;
    RecordLines lines_;
};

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

    // Every order, then every expense, product and expense type.
    KindWriter kinds(out, counter, afterRecord);
    if (!kinds.records("Order", orders, kOrderLines) || !kinds.records("Expense", expenses, kExpenseLines)
        || !kinds.records("Product", products, kProductLines) || !kinds.expenseTypes(expenseTypes))
        return false;
    return RecordLines::writeAll(out, std::string("</Kestrava-Company>\n"));
}

} // namespace xmlexport
