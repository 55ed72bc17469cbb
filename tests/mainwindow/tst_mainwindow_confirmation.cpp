// ReallyDeleteItemDialog: its wording as a function of the flags, the tab in
// front and the selection count, and how its answer reaches the askers.

#include "mwtestsupport.h"

#include "mainwindow/reallydeleteitemdialog.h"

#include <QTemporaryDir>

using ReallyDeleteItemDialog::Situation;
using ReallyDeleteItemDialog::Wording;

Q_DECLARE_METATYPE(Situation)

class TestMainWindowConfirmation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { mwtest::initOnce(); }
    void init() { mwtest::resetAll(); }
    void cleanup() { mwtest::resetAll(); }

    void wording_data();
    void wording();
    void answers_data();
    void answers();
    void deleteQuestionReadsTheWindow();
};

void TestMainWindowConfirmation::wording_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("bold");

    const QString orderOne = QStringLiteral("Are you sure you want to delete the selected order?");
    const QString orderOneDetail = QStringLiteral(
        "If you delete this order, it will not be recoverable unless you revert prior to saving or quitting.");
    const QString orderMany = QStringLiteral("Are you sure you want to delete the selected orders?");
    const QString orderManyDetail = QStringLiteral("If you delete these orders, they will not be recoverable "
                                                   "unless you revert prior to saving or quitting.");
    const QString locate = QStringLiteral("The company data file was not found. It may have been moved or "
                                          "deleted. Would you like to locate it?");

    Situation s;
    s.askingUserToSearchForDatabase = true;
    s.attemptingToRevert = true;   // the locate question wins
    s.databaseFileName = QStringLiteral("a.kvd");
    QTest::newRow("locate, plain") << s << locate << QString() << false;

    s = {};
    s.attemptingToRevert = true;
    s.tab = 2;
    s.productsSelected = 5;
    s.databaseFileName = QStringLiteral("Acme <Co>.kvd");
    QTest::newRow("revert, any tab") << s << QStringLiteral("Revert to saved version of Acme <Co>.kvd?")
                                     << QStringLiteral("Reverting will lose your current changes.") << true;

    s = {};
    s.tab = 0;
    s.ordersSelected = 1;
    s.productsSelected = 3;   // another list's selection does not count
    QTest::newRow("one order") << s << orderOne << orderOneDetail << true;
    s.ordersSelected = 0;
    QTest::newRow("no order selected: singular") << s << orderOne << orderOneDetail << true;
    s.ordersSelected = 2;
    QTest::newRow("two orders") << s << orderMany << orderManyDetail << true;

    s = {};
    s.tab = 2;
    s.productsSelected = 1;
    QTest::newRow("one product") << s << QStringLiteral("Are you sure you want to delete the selected product?")
                                 << QStringLiteral("If you delete this product, it will not be recoverable unless "
                                                   "you revert prior to saving or quitting.")
                                 << true;
    s.productsSelected = 4;
    QTest::newRow("four products") << s
                                   << QStringLiteral("Are you sure you want to delete the selected products?")
                                   << QStringLiteral("If you delete these products, they will not be recoverable "
                                                     "unless you revert prior to saving or quitting.")
                                   << true;

    s = {};
    s.tab = 1;
    s.expensesSelected = 1;
    s.ordersSelected = 7;
    QTest::newRow("one expense") << s << QStringLiteral("Are you sure you want to delete the selected expense?")
                                 << QStringLiteral("If you delete this expense, it will not be recoverable unless "
                                                   "you revert prior to saving or quitting.")
                                 << true;
    s.expensesSelected = 3;
    QTest::newRow("three expenses") << s
                                    << QStringLiteral("Are you sure you want to delete the selected expenses?")
                                    << QStringLiteral("If you delete these expenses, they will not be recoverable "
                                                      "unless you revert prior to saving or quitting.")
                                    << true;

    s = {};
    s.tab = 3;
    s.ordersSelected = 2;
    const QString record = QStringLiteral("Are you sure you want to delete the selected record?");
    const QString recordDetail = QStringLiteral("If you delete this record, it will not be recoverable unless "
                                                "you revert prior to saving or quitting.");
    QTest::newRow("report tab: layout texts") << s << record << recordDetail << true;
    s.tab = 4;
    QTest::newRow("graph tab: layout texts") << s << record << recordDetail << true;
}

void TestMainWindowConfirmation::wording()
{
    QFETCH(Situation, situation);
    QFETCH(QString, headline);
    QFETCH(QString, detail);
    QFETCH(bool, bold);
    const Wording w = ReallyDeleteItemDialog::wordingFor(situation);
    QCOMPARE(w.headline, headline);
    QCOMPARE(w.detail, detail);
    QCOMPARE(w.boldHeadline, bold);
}

void TestMainWindowConfirmation::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("reallyDelete");
    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("closed without a button") << "" << false;
}

void TestMainWindowConfirmation::answers()
{
    QFETCH(QString, button);
    QFETCH(bool, reallyDelete);
    platform::ScriptedDialogs dialogs;
    if (!button.isEmpty())
        dialogs.answer(button);
    MainWindow* w = MainWindow::instance();
    ReallyDeleteItemDialog::showModalWithin(w);
    QCOMPARE(GlobalModule::reallyDeleteItem, reallyDelete);
    const platform::Question& q = dialogs.records().first().question;
    QCOMPARE(q.icon, platform::Question::Icon::Stop);
    QCOMPARE(q.parent, static_cast<QWidget*>(w));
    QCOMPARE(q.buttons.at(q.defaultButton), QStringLiteral("OK"));     // Return
    QCOMPARE(q.buttons.at(q.cancelButton), QStringLiteral("Cancel")); // Escape
    // The locate question after it: on its own, plain; the next delete
    // question is bold again.
    GlobalModule::reallyDeleteItem = false;
    dialogs.answer(QStringLiteral("OK"));
    QVERIFY(w->askToLocateMissingFile());
    QVERIFY(!GlobalModule::reallyDeleteItem);   // taken and put back
    QVERIFY(!GlobalModule::askingUserToSearchForDatabase);
    QCOMPARE(dialogs.records().at(1).question.parent, nullptr);
    QVERIFY(!dialogs.records().at(1).question.boldMessage);
    dialogs.answer(QStringLiteral("Cancel"));
    ReallyDeleteItemDialog::showModalWithin(w);
    QVERIFY(dialogs.records().at(2).question.boldMessage);
}

void TestMainWindowConfirmation::deleteQuestionReadsTheWindow()
{
    platform::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir.filePath(QStringLiteral("del.kvd")), mwtest::company(4, 3, 2));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::tabPanel(w)->setValue(2);
    guitest::control<platform::ListBox>(w, "ProductsListBox")->setListIndex(0);
    guitest::control<platform::ListBox>(w, "ProductsListBox")->setSelected(2, true);
    dialogs.answer(QStringLiteral("Cancel"));
    ReallyDeleteItemDialog::showModalWithin(w);
    QCOMPARE(dialogs.questions(),
             QStringList{QStringLiteral("Are you sure you want to delete the selected products?")});
    // The revert flag on the window words it for reverting.
    w->attemptingToRevert = true;
    dialogs.answer(QStringLiteral("Cancel"));
    ReallyDeleteItemDialog::showModalWithin(w);
    QCOMPARE(dialogs.questions().last(), QStringLiteral("Revert to saved version of del.kvd?"));
    w->attemptingToRevert = false;
}

QTEST_MAIN(TestMainWindowConfirmation)
#include "tst_mainwindow_confirmation.moc"
