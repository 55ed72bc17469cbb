/*
 * Routes messages, questions, file choices and print dialogs through one Dialogs object: an
 * installed one when set, otherwise a static QtDialogs. QtDialogs shows Qt message boxes and Qt's
 * file, print and page-setup dialogs, and forces plain text wherever a file name or record text
 * could be read as markup. ScriptedDialogs installs itself for its lifetime and records every
 * request. It answers each request from queues that a test fills, and counts in unexpected every
 * request it could not answer.
 */
#include "platform/dialogs.h"
#include "platform/qtdialogs.h"
#include "platform/scripteddialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <vector>

namespace platform {

Dialogs::~Dialogs() = default;

namespace {
// Not owned; setDialogs returns the previous one so that an installer can restore it when it ends.
Dialogs* g_installed = nullptr;
QtDialogs& qtDialogs()
{
    // Created on first use, and only when nothing is installed at that time.
    static QtDialogs d;
    return d;
}
} // namespace

Dialogs& dialogs()
{
    return g_installed ? *g_installed : qtDialogs();
}

Dialogs* setDialogs(Dialogs* d)
{
    Dialogs* previous = g_installed;
    g_installed = d;
    return previous;
}

void showMessage(const QString& text, const QString& detail)
{
    // Any exception thrown by the dialog is swallowed. The two-part form is used only when detail
    // is not empty.
    try {
        if (detail.isEmpty())
            dialogs().message(text);
        else
            dialogs().messageWithDetail(text, detail);
    } catch (...) {
        // A message that cannot be shown is dropped; the caller carries on.
    }
}

// ---- Qt ----

void QtDialogs::message(const QString& text)
{
    // Shown with an empty detail, so both message forms share one setup.
    messageWithDetail(text, QString());
}

void QtDialogs::messageWithDetail(const QString& text, const QString& detail)
{
    // No icon and no parent; the title is the application's name, and the text is set afterwards
    // in plain-text form.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString(), QMessageBox::Ok);
    setUpMessageBox(box, text, detail);
    box.exec();
}

void QtDialogs::setUpMessageBox(QMessageBox& box, const QString& text, const QString& detail)
{
    // Messages show file names and record text: never read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setInformativeText(detail);
    // The box gives its secondary text a label of its own, read as rich
    // text when it looks like markup.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
}

int QtDialogs::ask(const Question& q)
{
    // With a parent, the box is window-modal on that window.
    QMessageBox box(q.parent);
    box.setTextFormat(Qt::PlainText);
    // An empty title falls back to the application's name.
    box.setWindowTitle(q.title.isEmpty() ? QCoreApplication::applicationName() : q.title);
    switch (q.icon) {
    case Question::Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Question::Icon::Note: box.setIcon(QMessageBox::Information); break;
    case Question::Icon::Caution: box.setIcon(QMessageBox::Warning); break;
    case Question::Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    box.setText(q.message);
    if (q.boldMessage) {
        // The headline is bold the way the desktop sets message headlines.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
    }
    box.setInformativeText(q.explanation);
    if (q.parent)
        box.setWindowModality(Qt::WindowModal);
    QList<QPushButton*> buttons;
    for (int i = 0; i < q.buttons.size(); ++i) {
        // The button at the cancel index gets the reject role, the one at the default index gets
        // accept, and every other button is destructive. Example: Save, Don't Save, Cancel with
        // default 0 and cancel 2 give accept, destructive, reject.
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        if (i == q.cancelButton)
            role = QMessageBox::RejectRole;
        else if (i != q.defaultButton)
            role = QMessageBox::DestructiveRole;
        buttons << box.addButton(q.buttons.at(i), role);
    }
    // An index out of range leaves the box's own default and escape handling in place.
    if (q.defaultButton >= 0 && q.defaultButton < buttons.size())
        box.setDefaultButton(buttons.at(q.defaultButton));
    if (q.cancelButton >= 0 && q.cancelButton < buttons.size())
        box.setEscapeButton(buttons.at(q.cancelButton));
    box.exec();
    // When none of the added buttons was clicked, the index is -1; the cancel index is returned
    // then, or 0 when there is none.
    const int pressed = int(buttons.indexOf(static_cast<QPushButton*>(box.clickedButton())));
    if (pressed < 0)
        return q.cancelButton >= 0 ? q.cancelButton : 0;
    return pressed;
}

namespace {
// The window's push button for each caption of the question, in its order.
QList<QAbstractButton*> buttonsOf(QDialog& window, const Question& q)
{
    // Captions are matched exactly. When several buttons share a caption, the last one found wins.
    // A caption with no button leaves a null entry, so the indexes stay in step with q.buttons.
    QList<QAbstractButton*> found;
    const QList<QAbstractButton*> all = window.findChildren<QAbstractButton*>();
    for (const QString& caption : q.buttons) {
        QAbstractButton* match = nullptr;
        for (QAbstractButton* b : all)
            if (b->text() == caption)
                match = b;
        found << match;
    }
    return found;
}
} // namespace

int QtDialogs::runModal(QDialog& window, const Question& q)
{
    // Starts as the cancel index, which is returned when the window closes without one of the
    // question's buttons.
    int pressed = q.cancelButton;
    const QList<QAbstractButton*> buttons = buttonsOf(window, q);
    QList<QMetaObject::Connection> connections;
    for (int i = 0; i < buttons.size(); ++i)
        if (QAbstractButton* b = buttons.at(i))
            connections << QObject::connect(b, &QAbstractButton::clicked, &window, [&pressed, i] { pressed = i; });
    window.exec();
    for (const QMetaObject::Connection& c : connections)
        QObject::disconnect(c);
    return pressed;
}

QString QtDialogs::openFile(const FileRequest& r)
{
    // Filters are joined with ";;", the separator Qt's filter string uses.
    return QFileDialog::getOpenFileName(r.parent, r.caption, r.directory, r.nameFilters.join(QStringLiteral(";;")));
}

QString QtDialogs::saveFile(const FileRequest& r)
{
    // An instance rather than the static call, so that the prompt, the button label and the suffix
    // can be set before it runs.
    QFileDialog dialog(r.parent, QString(), r.directory);
    setUpSaveDialog(dialog, r);
    // A cancel, or an accept with nothing selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

namespace {
// Shows text as a line of its own above the widgets of Qt's own file dialog:
// its rows move down one and the text takes the top row across every
// column. As the label of the name field it would squeeze the field.
void showPromptAbove(QFileDialog& dialog, const QString& text)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    struct Placed {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<Placed> placed;
    // Every item is taken out together with its cell and span, since a grid cannot shift its rows
    // in place.
    while (grid->count() > 0) {
        Placed p{};
        grid->getItemPosition(0, &p.row, &p.column, &p.rows, &p.columns);
        p.item = grid->takeAt(0);
        placed.push_back(p);
    }
    std::vector<int> stretches;
    // The row stretches are read before anything is re-added, then moved down one row with the
    // items.
    for (int row = 0; row < grid->rowCount(); ++row)
        stretches.push_back(grid->rowStretch(row));
    for (const Placed& p : placed) {
        // A layout item goes back through addLayout; widgets and spacers go back as the same item,
        // with their alignment.
        if (QLayout* layout = p.item->layout())
            grid->addLayout(layout, p.row + 1, p.column, p.rows, p.columns, p.item->alignment());
        else
            grid->addItem(p.item, p.row + 1, p.column, p.rows, p.columns, p.item->alignment());
    }
    // The new top row gets no stretch, so extra height still goes where it went before.
    grid->setRowStretch(0, 0);
    for (std::size_t row = 0; row < stretches.size(); ++row)
        grid->setRowStretch(int(row) + 1, stretches[row]);
    auto* prompt = new QLabel(text, &dialog);
    prompt->setObjectName(QStringLiteral("promptLabel"));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    // The label spans every column the grid has.
    grid->addWidget(prompt, 0, 0, 1, grid->columnCount());
}
} // namespace

void QtDialogs::setUpSaveDialog(QFileDialog& dialog, const FileRequest& r)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without a caption the dialog keeps the desktop's own title.
    if (!r.caption.isEmpty())
        dialog.setWindowTitle(r.caption);
    if (!r.nameFilters.isEmpty())
        dialog.setNameFilters(r.nameFilters);
    if (!r.actionButton.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, r.actionButton);
    if (!r.prompt.isEmpty()) {
        // A native dialog has no place for a prompt: Qt's own dialog shows it.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        showPromptAbove(dialog, r.prompt);
    }
    // The dialog adds the suffix to a name that has no extension before it
    // asks whether to replace an existing file, so that question names the
    // file that is written; a name typed with another extension is kept.
    dialog.setDefaultSuffix(r.defaultSuffix);
    // A suggested name is put into the name field.
    if (!r.suggestedName.isEmpty())
        dialog.selectFile(r.suggestedName);
}

bool QtDialogs::print(QPrinter& printer, QWidget* parent)
{
    // Both print dialogs write the user's choices into printer; the result tells only whether they
    // were accepted.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::pageSetup(QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// ---- Scripted ----

ScriptedDialogs::ScriptedDialogs()
{
    // Installed as the global dialogs from construction on; the previous one comes back on
    // destruction, so scripted scopes nest.
    previous_ = setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setDialogs(previous_);
}

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const Record& r : records_)
        if (r.kind == Record::Kind::Message)
            out << r.text;
    return out;
}

QStringList ScriptedDialogs::details() const
{
    QStringList out;
    for (const Record& r : records_)
        if (r.kind == Record::Kind::Message)
            out << r.detail;
    return out;
}

QStringList ScriptedDialogs::questions() const
{
    QStringList out;
    for (const Record& r : records_)
        if (r.kind == Record::Kind::Question)
            out << r.text;
    return out;
}

void ScriptedDialogs::clear()
{
    records_.clear();
    answers_.clear();
    files_.clear();
    prints_.clear();
    // unexpected is reset with the queues, so each part of a test can check it from zero.
    unexpected = 0;
}

void ScriptedDialogs::message(const QString& text)
{
    // The detail is left empty, so messages() and details() still line up one to one.
    records_.append({Record::Kind::Message, text, {}, {}});
}

void ScriptedDialogs::messageWithDetail(const QString& text, const QString& detail)
{
    records_.append({Record::Kind::Message, text, {}, {}, detail});
}

int ScriptedDialogs::ask(const Question& q)
{
    records_.append({Record::Kind::Question, q.message, q, {}});
    // Recorded before the answer is looked up, so a question is listed even when no answer was
    // queued.
    return answerTo(q);
}

int ScriptedDialogs::runModal(QDialog& window, const Question& q)
{
    records_.append({Record::Kind::Question, q.message, q, {}});
    const int pressed = answerTo(q);
    const QList<QAbstractButton*> buttons = buttonsOf(window, q);
    // The answer is carried out by clicking the matching button, so the window's own handlers run.
    // With no matching button the window is rejected. The index is returned either way.
    if (pressed >= 0 && pressed < buttons.size() && buttons.at(pressed))
        buttons.at(pressed)->click();
    else
        window.reject();
    return pressed;
}

int ScriptedDialogs::answerTo(const Question& q)
{
    // Used when an answer is missing or unknown: the cancel button, or else the last button.
    // Example: three buttons and no cancel give 2; no buttons and no cancel give -1.
    const int fallback = q.cancelButton >= 0 ? q.cancelButton : int(q.buttons.size()) - 1;
    if (answers_.isEmpty()) {
        ++unexpected;
        return fallback;
    }
    const QString a = answers_.dequeue();
    // An answer ending in '#' is a raw index: "1#" returns 1 without being checked against the
    // buttons. Any other answer must match a caption exactly.
    if (a.endsWith(QLatin1Char('#')))
        return a.chopped(1).toInt();
    const int i = int(q.buttons.indexOf(a));
    if (i < 0) {
        ++unexpected;
        return fallback;
    }
    return i;
}

QString ScriptedDialogs::openFile(const FileRequest& r)
{
    records_.append({Record::Kind::OpenFile, r.caption, {}, r});
    // An empty queue counts as unexpected and answers like a cancelled dialog, with an empty name.
    if (files_.isEmpty()) {
        ++unexpected;
        return {};
    }
    return files_.dequeue();
}

QString ScriptedDialogs::saveFile(const FileRequest& r)
{
    records_.append({Record::Kind::SaveFile, r.caption, {}, r});
    if (files_.isEmpty()) {
        ++unexpected;
        return {};
    }
    // As the real dialog does: a scripted name without an extension gets
    // the default suffix.
    QString chosen = files_.dequeue();
    // Only the file name part is checked for a dot. Example: "report" with suffix csv becomes
    // "report.csv", "report.txt" stays as it is, and "dir.v2/report" becomes "dir.v2/report.csv".
    // An empty scripted name stays empty.
    if (!chosen.isEmpty() && !r.defaultSuffix.isEmpty() && !QFileInfo(chosen).fileName().contains(QLatin1Char('.')))
        chosen += QLatin1Char('.') + r.defaultSuffix;
    return chosen;
}

bool ScriptedDialogs::print(QPrinter&, QWidget*)
{
    // Print and page setup take their answers from one shared queue, in call order.
    records_.append({Record::Kind::Print, {}, {}, {}});
    if (prints_.isEmpty()) {
        ++unexpected;
        return false;
    }
    return prints_.dequeue();
}

bool ScriptedDialogs::pageSetup(QPrinter&, QWidget*)
{
    records_.append({Record::Kind::PageSetup, {}, {}, {}});
    if (prints_.isEmpty()) {
        ++unexpected;
        return false;
    }
    return prints_.dequeue();
}

} // namespace platform
