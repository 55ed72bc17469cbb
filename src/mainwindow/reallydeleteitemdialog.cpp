#include "mainwindow/reallydeleteitemdialog.h"
#include "mainwindow/mainwindow.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"

#include <QFileInfo>

namespace ReallyDeleteItemDialog {

namespace {

const QString kDefaultHeadline = QStringLiteral("Are you sure you want to delete the selected record?");
const QString kDefaultDetail = QStringLiteral(
    "If you delete this record, it will not be recoverable unless you revert prior to saving or quitting.");

Wording deleteWording(const char* singular, const char* plural, int count)
{
    const QString one = QString::fromLatin1(singular);
    const QString many = QString::fromLatin1(plural);
    if (count > 1)
        return {QStringLiteral("Are you sure you want to delete the selected %1?").arg(many),
                QStringLiteral("If you delete these %1, they will not be recoverable unless you revert "
                               "prior to saving or quitting.")
                    .arg(many),
                true};
    return {QStringLiteral("Are you sure you want to delete the selected %1?").arg(one),
            QStringLiteral("If you delete this %1, it will not be recoverable unless you revert prior "
                           "to saving or quitting.")
                .arg(one),
            true};
}

void ask(QWidget* parent)
{
    const Wording w = wordingFor(currentSituation());
    platform::Question q;
    q.message = w.headline;
    q.explanation = w.detail;
    q.boldMessage = w.boldHeadline;
    q.icon = platform::Question::Icon::Stop;
    // Left to right as laid out: "Cancel" then "OK" (the default button).
    q.buttons = {QString::fromLatin1(kCancel), QString::fromLatin1(kOK)};
    q.defaultButton = 1;
    q.cancelButton = 0;
    q.parent = parent;
    const int pressed = platform::dialogs().ask(q);
    GlobalModule::reallyDeleteItem = (pressed == 1);
}

} // namespace

Wording wordingFor(const Situation& s)
{
    if (s.askingUserToSearchForDatabase)
        return {QStringLiteral("The company data file was not found. It may have been moved or deleted. "
                               "Would you like to locate it?"),
                QString(), false};
    if (s.attemptingToRevert)
        return {QStringLiteral("Revert to saved version of ") + s.databaseFileName + QStringLiteral("?"),
                QStringLiteral("Reverting will lose your current changes."), true};
    switch (s.tab) {
    case 0:
        return deleteWording("order", "orders", s.ordersSelected);
    case 2:
        return deleteWording("product", "products", s.productsSelected);
    case 1:
        return deleteWording("expense", "expenses", s.expensesSelected);
    default:
        return {kDefaultHeadline, kDefaultDetail, true};
    }
}

Situation currentSituation()
{
    Situation s;
    s.askingUserToSearchForDatabase = GlobalModule::askingUserToSearchForDatabase;
    if (s.askingUserToSearchForDatabase)
        return s;   // nothing of the main window is read for the locate question
    if (!GlobalModule::databaseFile.isEmpty())
        s.databaseFileName = QFileInfo(GlobalModule::databaseFile).fileName();
    if (MainWindow* w = MainWindow::existing()) {
        s.attemptingToRevert = w->attemptingToRevert;
        s.tab = w->currentTab();
        s.ordersSelected = w->orders().selCount();
        s.productsSelected = w->products().selCount();
        s.expensesSelected = w->expenses().selCount();
    } else {
        s.tab = -1;
    }
    return s;
}

void showModalWithin(QWidget* parent)
{
    ask(parent);
}

void showModal()
{
    ask(nullptr);
}

} // namespace ReallyDeleteItemDialog

bool MainWindow::askToLocateMissingFile()
{
    // Shown modally on its own; the answer is taken and the resting value
    // False put back, so no question is left pending.
    GlobalModule::askingUserToSearchForDatabase = true;
    ReallyDeleteItemDialog::showModal();
    GlobalModule::askingUserToSearchForDatabase = false;
    const bool ok = GlobalModule::reallyDeleteItem;
    GlobalModule::reallyDeleteItem = false;
    return ok;
}
