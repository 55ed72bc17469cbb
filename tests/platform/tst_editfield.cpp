// The edit field's length limit: it limits what the user types or pastes,
// never text the program puts there (a longer value read from a file).
#include "platform/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

class TestEditField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typing_data();
    void typing();
    void programTextIsKeptWhole();
};

void TestEditField::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("within the limit") << "" << "12" << "12";
    QTest::newRow("stops at the limit") << "" << "12345" << "12";
    QTest::newRow("full field takes nothing more") << "12" << "3" << "12";
}

void TestEditField::typing()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    platform::EditField field;
    field.setLengthLimit(2);
    field.setText(start);
    field.show();
    field.setFocus();
    field.end(false);
    QTest::keyClicks(&field, typed);
    QCOMPARE(field.text(), expected);
}

void TestEditField::programTextIsKeptWhole()
{
    platform::EditField field;
    field.setLengthLimit(2);
    field.setText(QStringLiteral("2026"));
    QCOMPARE(field.text(), QStringLiteral("2026"));
    field.show();
    field.setFocus();
    field.end(false);
    // The user can shorten an over-long value but not lengthen it.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCOMPARE(field.text(), QStringLiteral("202"));
    QTest::keyClicks(&field, QStringLiteral("9"));
    QCOMPARE(field.text(), QStringLiteral("202"));
}

QTEST_MAIN(TestEditField)
#include "tst_editfield.moc"
