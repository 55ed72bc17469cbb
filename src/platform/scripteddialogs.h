#pragma once
// Dialogs for tests: answers come from a script, in order; every message,
// question and file dialog is recorded. An unscripted question answers with
// its cancel button (or the last button) and is counted in unexpected.

#include "platform/dialogs.h"

#include <QList>
#include <QQueue>

namespace platform {

class ScriptedDialogs final : public Dialogs {
public:
    struct Record {
        enum class Kind { Message, Question, OpenFile, SaveFile, Print, PageSetup } kind;
        QString text;          // message text, question message, or file dialog caption
        Question question;     // for questions
        FileRequest file;      // for file dialogs
        QString detail = {};   // a message's secondary text ("" for none)
    };

    // Installs itself for its lifetime and restores the previous dialogs after.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Script the next answer to a question by button caption (or index).
    void answer(const QString& buttonCaption) { answers_.enqueue(buttonCaption); }
    void answerIndex(int index) { answers_.enqueue(QString::number(index) + QStringLiteral("#")); }
    // Script the next file dialog's result ("" = cancelled). A save dialog
    // adds the request's default suffix to a name without an extension, as
    // the real one does; the request itself is recorded as asked.
    void chooseFile(const QString& path) { files_.enqueue(path); }
    // Script the next print or page-setup dialog's result.
    void confirmPrint(bool ok) { prints_.enqueue(ok); }

    const QList<Record>& records() const { return records_; }
    QStringList messages() const;   // texts of message() calls, in order
    QStringList details() const;    // their secondary texts, in order ("" for none)
    QStringList questions() const;  // messages of ask() calls, in order
    int unexpected = 0;             // questions or dialogs nobody scripted
    void clear();

    void message(const QString& text) override;
    void messageWithDetail(const QString& text, const QString& detail) override;
    int ask(const Question& question) override;
    // Records the window's question and answers it from the script as ask()
    // does, by clicking the window's button of that caption, so the
    // window's own handlers run.
    int runModal(QDialog& window, const Question& question) override;
    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    bool print(QPrinter& printer, QWidget* parent) override;
    bool pageSetup(QPrinter& printer, QWidget* parent) override;

private:
    int answerTo(const Question& question);

    QQueue<QString> answers_;
    QQueue<QString> files_;
    QQueue<bool> prints_;
    QList<Record> records_;
    Dialogs* previous_ = nullptr;
};

} // namespace platform
