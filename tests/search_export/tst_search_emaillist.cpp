// The customers' e-mail addresses: the text of the e-mail list file (which
// orders are taken, their order, the separators) and the mailto URL, whose
// addresses can never add headers, a body or other recipients.

#include "search_export/emaillist.h"
#include "store/qtext.h"

#include <QTest>
#include <QUrlQuery>

namespace {

// Builds one order per address, in the list's order, each holding that address as bytes. So row r
// of a test is the order at position r + 1 of the one-based list.
OneBasedList<OrderPtr> ordersWithAddresses(const QStringList& addresses)
{
    OneBasedList<OrderPtr> orders;
    for (const QString& a : addresses) {
        auto o = std::make_shared<Order>();
        o->setEmailAddress(toBytes(a));
        orders.append(o);
    }
    return orders;
}

// Rows 0..5: an address, none, one with leading blanks, blanks only, the
// first address again, one with punctuation inside.
const QStringList kAddresses = {"a@x.com", "", "  b@y.org", "   ", "a@x.com", "c,d e@z.net"};

// Copies the selected rows into the vector form that the emaillist functions take.
std::vector<int> rows(const QList<int>& r)
{
    return std::vector<int>(r.begin(), r.end());
}

} // namespace

class TestEmailList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listFileText_data();
    void listFileText();
    void mailto_data();
    void mailto();
    void hostileAddresses_data();
    void hostileAddresses();
};

void TestEmailList::listFileText_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("text");
    const QString all = QStringLiteral("a@x.com,   b@y.org, a@x.com, c,d e@z.net");
    QTest::newRow("no row selected: every order") << QList<int>{} << all;
    // With fewer than two rows selected, every order is taken, the same as with none selected.
    QTest::newRow("one row selected: every order") << QList<int>{1} << all;
    QTest::newRow("three selected, one without address") << QList<int>{0, 1, 2}
                                                          << QStringLiteral("a@x.com,   b@y.org");
    QTest::newRow("selected out of list order") << QList<int>{4, 0} << QStringLiteral("a@x.com, a@x.com");
    QTest::newRow("none taken has an address") << QList<int>{1, 3} << QString();
    // Row 99 names no order and is dropped, which leaves one row and so takes every order.
    QTest::newRow("rows beyond the orders are no rows") << QList<int>{2, 99} << all;
}

void TestEmailList::listFileText()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, text);
    const OneBasedList<OrderPtr> orders = ordersWithAddresses(kAddresses);
    QCOMPARE(toQString(emaillist::emailListText(orders, rows(selected))), text);
}

void TestEmailList::mailto_data()
{
    // The URL trims each address and joins them with a bare comma. Unlike the list file, a single
    // selected row takes only its own order, and no selection gives no address.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("one order: only its customer") << QList<int>{0} << QByteArray("mailto:a@x.com");
    QTest::newRow("trimmed, joined with a comma") << QList<int>{0, 1, 2} << QByteArray("mailto:a@x.com,b@y.org");
    QTest::newRow("none has an address") << QList<int>{1, 3} << QByteArray("mailto:");
    QTest::newRow("nothing selected") << QList<int>{} << QByteArray("mailto:");
    // The addresses follow the orders' list order, not the order of selection. A repeated address
    // stays twice, and a comma inside an address is encoded so that it cannot split a recipient.
    QTest::newRow("same address twice, comma encoded inside")
        << QList<int>{5, 0, 4} << QByteArray("mailto:a@x.com,a@x.com,c%2Cd%20e@z.net");
}

void TestEmailList::mailto()
{
    QFETCH(QList<int>, selected);
    QFETCH(QByteArray, url);
    const OneBasedList<OrderPtr> orders = ordersWithAddresses(kAddresses);
    QCOMPARE(emaillist::mailtoText(orders, rows(selected)), url);
    const QUrl u = emaillist::mailtoUrl(orders, rows(selected));
    QVERIFY(u.isValid());
    QCOMPARE(u.toEncoded(), url);
}

void TestEmailList::hostileAddresses_data()
{
    // These characters are all percent-encoded: those that would start a query, a fragment or a
    // second recipient, the percent sign, blanks, line ends and letters beyond ASCII, the last as
    // their UTF-8 bytes.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("query with a copy") << "a@b.c?cc=x@y.z" << QByteArray("mailto:a@b.c%3Fcc%3Dx@y.z");
    QTest::newRow("blank inside") << "a b@c.d" << QByteArray("mailto:a%20b@c.d");
    QTest::newRow("body header") << "x&body=y" << QByteArray("mailto:x%26body%3Dy");
    QTest::newRow("percent") << "50%@x.y" << QByteArray("mailto:50%25@x.y");
    QTest::newRow("hash") << "a@b.c#frag" << QByteArray("mailto:a@b.c%23frag");
    QTest::newRow("letters beyond ASCII") << "zoë@x.de" << QByteArray("mailto:zo%C3%AB@x.de");
    QTest::newRow("line end") << "a@b.c\r\nBcc: e@f.g" << QByteArray("mailto:a@b.c%0D%0ABcc%3A%20e@f.g");
}

void TestEmailList::hostileAddresses()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, url);
    const OneBasedList<OrderPtr> orders = ordersWithAddresses({address});
    const QUrl u = emaillist::mailtoUrl(orders, {0});
    QCOMPARE(u.toEncoded(), url);
    QCOMPARE(u.scheme(), QStringLiteral("mailto"));
    // One recipient, no header and no fragment.
    QVERIFY(!u.hasQuery());
    QVERIFY(!u.hasFragment());
    // No unencoded comma in the path means exactly one recipient. With no selection, the list file
    // takes the one order and keeps its address byte for byte.
    QCOMPARE(u.path(QUrl::FullyEncoded).count(','), 0);
    // The list file keeps the address as stored.
    QCOMPARE(toQString(emaillist::emailListText(orders, {})), address);
}

QTEST_GUILESS_MAIN(TestEmailList)
#include "tst_search_emaillist.moc"
