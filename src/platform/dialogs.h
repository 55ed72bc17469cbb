#pragma once
// The one seam through which Kestrava asks the user anything: message boxes,
// questions with buttons, sheets, file dialogs and the print dialogs.
// The Qt implementation shows real modal dialogs; tests install
// ScriptedDialogs, which answers in order and records every question, so no
// test ever blocks on a modal dialog.

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;
class QPrinter;

namespace platform {

// A question with buttons. buttons[defaultButton] is the default (Return),
// buttons[cancelButton] answers Escape. ask() returns the index pressed.
struct Question {
    enum class Icon { None, Note, Caution, Stop };
    QString message;          // headline
    QString explanation;      // detail line, may be empty
    QStringList buttons;      // captions, left to right as the caller names them
    int defaultButton = 0;
    int cancelButton = -1;
    Icon icon = Icon::None;
    bool boldMessage = true;
    QWidget* parent = nullptr; // shown as a sheet (window-modal) of parent when set
    QString title;            // window title where the desktop shows one
};

struct FileRequest {
    QWidget* parent = nullptr;
    QString caption;          // dialog title
    QString actionButton;     // save dialogs: the caption of the accept button ("" = default)
    QString prompt;           // save dialogs: the prompt text, a line above the dialog's widgets
    QString suggestedName;    // save dialogs: the suggested file name
    QString defaultSuffix;    // save dialogs: added to a chosen name without an extension ("kvd")
    QString directory;        // starting folder ("" = the desktop's choice)
    QStringList nameFilters;  // e.g. "Kestrava Company Data File (*.kvd)"
};

class Dialogs {
public:
    virtual ~Dialogs();

    // A modal message box showing one text with an OK button.
    virtual void message(const QString& text) = 0;
    // The same box with a secondary text under the message (why something
    // failed, say), as the box's informative text. Dialogs that have no
    // place for it show the message alone.
    virtual void messageWithDetail(const QString& text, const QString& detail)
    {
        (void)detail;
        message(text);
    }
    // A message dialog with buttons; returns the index of the button pressed.
    virtual int ask(const Question& question) = 0;
    // A modal window the caller laid out itself, whose push buttons carry
    // the captions of question.buttons; question says what it asks. The
    // window's own button handlers act; returns the index of the button
    // pressed, or question.cancelButton when it was closed otherwise.
    virtual int runModal(QDialog& window, const Question& question) = 0;
    // Open and save file dialogs; return an absolute path or "" when cancelled.
    virtual QString openFile(const FileRequest& request) = 0;
    virtual QString saveFile(const FileRequest& request) = 0;
    // The print and page-setup dialogs on a printer; return true when confirmed.
    virtual bool print(QPrinter& printer, QWidget* parent) = 0;
    virtual bool pageSetup(QPrinter& printer, QWidget* parent) = 0;
};

// The dialogs in use. Defaults to the Qt implementation; tests replace it.
Dialogs& dialogs();
// Installs d (not owned) and returns the previous one; nullptr restores Qt's.
Dialogs* setDialogs(Dialogs* d);

// Shows a message through the installed dialogs, with detail as its
// secondary text when detail is not empty; never throws.
void showMessage(const QString& text, const QString& detail = {});

} // namespace platform
