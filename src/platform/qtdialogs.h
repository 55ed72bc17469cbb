#pragma once
#include "platform/dialogs.h"

class QFileDialog;
class QMessageBox;

namespace platform {

// Real modal dialogs from Qt Widgets.
class QtDialogs final : public Dialogs {
public:
    void message(const QString& text) override;
    void messageWithDetail(const QString& text, const QString& detail) override;
    int ask(const Question& question) override;
    int runModal(QDialog& window, const Question& question) override;
    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    bool print(QPrinter& printer, QWidget* parent) override;
    bool pageSetup(QPrinter& printer, QWidget* parent) override;

    // Sets a message box up with its text and secondary text (none when
    // detail is empty), both plain text, before it is shown.
    static void setUpMessageBox(QMessageBox& box, const QString& text, const QString& detail);
    // Sets a save dialog up from a request, before it is shown.
    static void setUpSaveDialog(QFileDialog& dialog, const FileRequest& request);
};

} // namespace platform
