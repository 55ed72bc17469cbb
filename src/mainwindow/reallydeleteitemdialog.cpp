/*
 * Asks the user to confirm deleting the selected records, reverting to the saved file, or locating
 * a missing data file. Its controls are built from a table. On construction, both texts are chosen
 * from the state of GlobalModule and the main window, through currentSituation and wordingFor. ask
 * shows the instance through platform::dialogs().runModal, using a platform::Question built from
 * the controls, and the buttons leave the answer in GlobalModule::reallyDeleteItem. At most one
 * instance is tracked at a time, by a guarded pointer, and each showing destroys it so the next
 * question is worded afresh.
 */
#include "mainwindow/reallydeleteitemdialog.h"
#include "mainwindow/mainwindow.h"

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "shell/companydocument.h"
#include "store/globalmodule.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {

// Shown when the tab in front is no record tab, including tab -1 when there is no main window, and
// used as the controls' first texts.
const QString kDefaultHeadline = QStringLiteral("Are you sure you want to delete the selected record?");
const QString kDefaultDetail = QStringLiteral(
    "If you delete this record, it will not be recoverable unless you revert prior to saving or quitting.");

// More than one selected record takes the plural; 0 or 1 takes the singular. For example, 3 orders
// gives "the selected orders". The headline is bold either way.
ReallyDeleteItemDialog::Wording deleteWording(const char* singular, const char* plural, int count)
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

// One row per control, in creation order (which is also the focus order);
// pixels from the window's top left corner. Sizes are the layout's points
// of a 72-dpi screen, one pixel each.
struct ControlRow {
    enum class Kind { PushButton, StaticText, Canvas };
    const char* name;
    Kind kind;
    QRect rect;
    QString text = {};
    // Labels default to 13 pixels; StaticText2 sets 11, and Canvas1 takes no font.
    int pixelSize = 13;
    bool bold = false;
};

const QList<ControlRow>& controlTable()
{
    using K = ControlRow::Kind;
    static const QList<ControlRow> rows = {
        {.name = "PushButton1", .kind = K::PushButton, .rect = {322, 93, 80, 20},
         .text = QString::fromLatin1(ReallyDeleteItemDialog::kOK)},
        {.name = "PushButton2", .kind = K::PushButton, .rect = {228, 93, 80, 20},
         .text = QString::fromLatin1(ReallyDeleteItemDialog::kCancel)},
        {.name = "StaticText1", .kind = K::StaticText, .rect = {74, 14, 300, 79}, .text = kDefaultHeadline,
         .bold = true},
        {.name = "StaticText2", .kind = K::StaticText, .rect = {74, 57, 310, 28}, .text = kDefaultDetail,
         .pixelSize = 11},
        {.name = "Canvas1", .kind = K::Canvas, .rect = {20, 13, 48, 64}},
    };
    return rows;
}

// The QPointer becomes null once the dialog is destroyed, so instance() makes a new one after any
// deletion.
QPointer<ReallyDeleteItemDialog> g_current;

} // namespace

// Precedence is the locate question, then revert, then the tab; the locate question has an empty
// detail and a headline that is not bold.
ReallyDeleteItemDialog::Wording ReallyDeleteItemDialog::wordingFor(const Situation& s)
{
    if (s.askingUserToSearchForDatabase)
        return {GlobalModule::locateMissingFileQuestion(), QString(), false};
    if (s.attemptingToRevert)
        return {QStringLiteral("Revert to saved version of ") + s.databaseFileName + QStringLiteral("?"),
                QStringLiteral("Reverting will lose your current changes."), true};
    switch (s.tab) {
    case OrdersTab:
        return deleteWording("order", "orders", s.ordersSelected);
    case ProductsTab:
        return deleteWording("product", "products", s.productsSelected);
    case ExpensesTab:
        return deleteWording("expense", "expenses", s.expensesSelected);
    default:
        return {kDefaultHeadline, kDefaultDetail, true};
    }
}

ReallyDeleteItemDialog::Situation ReallyDeleteItemDialog::currentSituation()
{
    Situation s;
    s.askingUserToSearchForDatabase = GlobalModule::askingUserToSearchForDatabase;
    if (s.askingUserToSearchForDatabase)
        return s;   // nothing of the main window is read for the locate question
    // Only the file name, without its folder; it stays empty while the company is untitled.
    if (!GlobalModule::databaseFile.isEmpty())
        s.databaseFileName = QFileInfo(GlobalModule::databaseFile).fileName();
    if (MainWindow* w = MainWindow::existing()) {
        s.attemptingToRevert = w->isAttemptingToRevert();
        s.tab = w->currentTab();
        s.ordersSelected = w->orders().selCount();
        s.productsSelected = w->products().selCount();
        s.expensesSelected = w->expenses().selCount();
    } else {
        // -1 matches no record tab, so wordingFor falls back to the default texts.
        s.tab = -1;
    }
    return s;
}

ReallyDeleteItemDialog* ReallyDeleteItemDialog::instance()
{
    // Made without a parent; ask gives it the parent of each showing.
    if (!g_current)
        g_current = new ReallyDeleteItemDialog();
    return g_current;
}

ReallyDeleteItemDialog* ReallyDeleteItemDialog::existing()
{
    return g_current;
}

ReallyDeleteItemDialog::ReallyDeleteItemDialog(QWidget* parent) : QDialog(parent)
{
    // The order matters: the Open methods use StaticText1 and StaticText2, which exist only after
    // CreateControls has found them.
    Layout();
    CreateControls();
    // Opening the controls chooses the texts of this showing.
    StaticText1_Open();
    // Each Open method calls currentSituation separately and reads the state again.
    StaticText2_Open();
}

ReallyDeleteItemDialog::~ReallyDeleteItemDialog() = default;

void ReallyDeleteItemDialog::Layout()
{
    setWindowTitle(QString());
    // 422 by 133 pixels; every rect in the control table lies inside it.
    setFixedSize(422, 133);
    setSizeGripEnabled(false);
}

void ReallyDeleteItemDialog::CreateControls()
{
    using K = ControlRow::Kind;
    QWidget* previous = nullptr;
    for (const ControlRow& row : controlTable()) {
        QWidget* control = nullptr;
        switch (row.kind) {
        case K::PushButton: {
            auto* button = new QPushButton(row.text, this);
            // Only "OK" answers Return, whichever button has the focus.
            button->setAutoDefault(false);
            control = button;
            break;
        }
        case K::StaticText: {
            auto* label = new QLabel(row.text, this);
            label->setTextFormat(Qt::PlainText);   // the revert question names a file
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            control = label;
            break;
        }
        case K::Canvas: {
            auto* canvas = new platform::Canvas(this);
            // The desktop's stop icon, drawn at the canvas's top left corner
            // after erasing, on every paint.
            const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
            canvas->setBackdrop(
                style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(size, size).toImage());
            control = canvas;
            break;
        }
        }
        // findChild below relies on these names, so a row's name must match the lookup that
        // follows.
        control->setObjectName(QString::fromLatin1(row.name));
        control->setGeometry(row.rect);
        if (row.kind != K::Canvas) {
            QFont f = font();
            f.setPixelSize(row.pixelSize);
            f.setBold(row.bold);
            control->setFont(f);
        }
        // Controls join the tab chain in table order, so OK comes before Cancel; controls with
        // Qt::NoFocus are left out.
        if (control->focusPolicy() != Qt::NoFocus) {
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
    }
    // If a table row is renamed without changing its lookup here, that pointer is null.
    PushButton1 = findChild<QPushButton*>(QStringLiteral("PushButton1"));
    PushButton2 = findChild<QPushButton*>(QStringLiteral("PushButton2"));
    StaticText1 = findChild<QLabel*>(QStringLiteral("StaticText1"));
    StaticText2 = findChild<QLabel*>(QStringLiteral("StaticText2"));
    Canvas1 = findChild<platform::Canvas*>(QStringLiteral("Canvas1"));
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &ReallyDeleteItemDialog::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &ReallyDeleteItemDialog::PushButton2_Action);
}

void ReallyDeleteItemDialog::PushButton1_Action()
{
    // The answer is recorded before accept() closes the dialog, so it is already set when runModal
    // returns.
    GlobalModule::reallyDeleteItem = true;
    accept();
}

void ReallyDeleteItemDialog::PushButton2_Action()
{
    GlobalModule::reallyDeleteItem = false;
    reject();
}

void ReallyDeleteItemDialog::StaticText1_Open()
{
    const Wording w = wordingFor(currentSituation());
    StaticText1->setText(w.headline);
    // The table starts StaticText1 bold, so only a wording that asks for a plain headline changes
    // the font.
    if (!w.boldHeadline) {
        QFont f = StaticText1->font();
        f.setBold(false);
        StaticText1->setFont(f);
    }
}

void ReallyDeleteItemDialog::StaticText2_Open()
{
    StaticText2->setText(wordingFor(currentSituation()).detail);
}

// Buttons are listed Cancel first, so defaultButton 1 is OK and cancelButton 0 is Cancel; the bold
// flag follows the headline's current font.
platform::Question ReallyDeleteItemDialog::question() const
{
    platform::Question q;
    q.message = StaticText1->text();
    q.explanation = StaticText2->text();
    q.boldMessage = StaticText1->font().bold();
    q.icon = platform::Question::Icon::Stop;
    q.buttons = {PushButton2->text(), PushButton1->text()};
    q.defaultButton = 1;
    q.cancelButton = 0;
    q.parent = parentWidget();
    return q;
}

void ReallyDeleteItemDialog::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter press "OK" (a focused "Cancel" does not take them,
    // as it is no auto-default button, except on desktops where Return
    // presses the focused button, GNOME's convention, which Qt follows);
    // Escape presses "Cancel".
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Keypad Enter carries KeypadModifier and is accepted; Return with Shift or another
        // modifier goes on to QDialog.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            PushButton1->click();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (event->modifiers() == Qt::NoModifier) {
            PushButton2->click();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// g_current is cleared before deleteLater, so instance() never hands out a dialog already
// scheduled for deletion.
void ReallyDeleteItemDialog::done(int result)
{
    QDialog::done(result);
    if (g_current == this)
        g_current = nullptr;
    deleteLater();
}

void ReallyDeleteItemDialog::ask(QWidget* parent)
{
    // The instance ends with the showing on every path, a failure included,
    // so the next question is worded afresh.
    struct EndsTheInstance {
        // Calls instance(), so a live instance is reused; otherwise a new one is made and worded
        // now.
        QPointer<ReallyDeleteItemDialog> dialog = instance();
        // If the dialog is already gone, the QPointer is null and the delete does nothing.
        ~EndsTheInstance() { delete dialog.data(); }
    } showing;
    ReallyDeleteItemDialog* dialog = showing.dialog;
    // setParent resets the window flags, so the current flags are passed back; it is skipped when
    // the parent is unchanged.
    if (dialog->parentWidget() != parent)
        dialog->setParent(parent, dialog->windowFlags());
    // With a parent it is a window-modal sheet; without one it is application-modal.
    dialog->setWindowFlag(Qt::Sheet, parent != nullptr);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // The window's buttons leave the answer in GlobalModule::reallyDeleteItem.
    platform::dialogs().runModal(*dialog, dialog->question());
}

void ReallyDeleteItemDialog::showModalWithin(QWidget* parent)
{
    ask(parent);
}

void ReallyDeleteItemDialog::showModal()
{
    ask(nullptr);
}
