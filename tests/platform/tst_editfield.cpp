// The edit field's length limit: it limits what the user adds by typing or
// pasting, never text the program puts there (a longer value read from a
// file), and a field without a limit takes text of any length.
#include "platform/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

class TestEditField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typing_data();
    void typing();
    void overLongTextOnlyGetsShorter_data();
    void overLongTextOnlyGetsShorter();
    void noLimitKeepsLongText_data();
    void noLimitKeepsLongText();
};

namespace {
void focusAtEnd(platform::EditField& field)
{
    field.show();
    field.setFocus();
    field.end(false);
}

void paste(platform::EditField& field, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}
} // namespace

void TestEditField::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("within the limit") << "" << "12" << "" << "12";
    QTest::newRow("stops at the limit") << "" << "12345" << "" << "12";
    QTest::newRow("full field takes nothing more") << "12" << "3" << "" << "12";
    QTest::newRow("paste that fits") << "" << "" << "34" << "34";
    QTest::newRow("paste past the limit") << "1" << "" << "234" << "1";
}

void TestEditField::typing()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    platform::EditField field;
    field.setLengthLimit(2);
    field.setText(start);
    focusAtEnd(field);
    QTest::keyClicks(&field, typed);
    if (!pasted.isEmpty())
        paste(field, pasted);
    QCOMPARE(field.text(), expected);
}

// A stored year "20261" in a four-character field: whatever the user does,
// the text never grows; deleting and retyping within the old length works.
void TestEditField::overLongTextOnlyGetsShorter_data()
{
    QTest::addColumn<QString>("start");
    // "<" is Backspace, "^" selects all, "~" selects the last character
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typing at the end") << "20261" << "789" << "" << "20261";
    QTest::newRow("pasting at the end") << "20261" << "" << "789" << "20261";
    QTest::newRow("replacing the last character") << "20261" << "~7" << "" << "20261";
    QTest::newRow("shortened to the limit, full") << "20261" << "<7" << "" << "2026";
    QTest::newRow("shortened below the limit") << "20261" << "<<78" << "" << "2027";
    QTest::newRow("select all and type past the limit") << "20261" << "^20278" << "" << "2027";
    QTest::newRow("far over the limit") << "123456789" << "<0" << "" << "12345678";
}

void TestEditField::overLongTextOnlyGetsShorter()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    platform::EditField field;
    field.setLengthLimit(4);
    field.setText(QStringLiteral("1"));
    focusAtEnd(field);
    QTest::keyClicks(&field, QStringLiteral("2"));
    // The program replaces the user's text with a stored value over the limit.
    field.setText(start);
    QCOMPARE(field.text(), start);
    field.end(false);
    for (const QChar c : keys) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(&field, Qt::Key_Backspace);
        else if (c == QLatin1Char('^'))
            field.selectAll();
        else if (c == QLatin1Char('~'))
            field.selectRange(int(field.text().size()) - 1, 1);
        else
            QTest::keyClicks(&field, QString(c));
    }
    if (!pasted.isEmpty())
        paste(field, pasted);
    QCOMPARE(field.text(), expected);
}

// Text far beyond Qt's default maximum of 32,767 characters is shown whole,
// and an edit stores the whole text with the change.
void TestEditField::noLimitKeepsLongText_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("just over the Qt default") << 32768;
    QTest::newRow("a 40,000-character note") << 40000;
    QTest::newRow("a million characters") << 1000000;
}

void TestEditField::noLimitKeepsLongText()
{
    QFETCH(int, length);
    const QString note(length, QLatin1Char('n'));
    platform::EditField field;
    QString stored;
    connect(&field, &QLineEdit::textChanged, &field, [&stored](const QString& t) { stored = t; });
    field.setText(note);
    QCOMPARE(field.text().size(), qsizetype(length));
    focusAtEnd(field);
    QTest::keyClicks(&field, QStringLiteral("x"));
    QCOMPARE(stored.size(), qsizetype(length) + 1);
    QVERIFY(stored.startsWith(note));
    QVERIFY(stored.endsWith(QLatin1Char('x')));

    // Lifting a limit again leaves no limit behind.
    field.setLengthLimit(4);
    field.setLengthLimit(0);
    field.setText(note);
    field.end(false);
    QTest::keyClicks(&field, QStringLiteral("y"));
    QCOMPARE(field.text().size(), qsizetype(length) + 1);
}

QTEST_MAIN(TestEditField)
#include "tst_editfield.moc"
