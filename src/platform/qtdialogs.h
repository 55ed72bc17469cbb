#pragma once
#include "platform/dialogs.h"

class QFileDialog;

namespace platform {

// Real modal dialogs from Qt Widgets.
class QtDialogs final : public Dialogs {
public:
    void message(const QString& text) override;
    int ask(const Question& question) override;
    int runModal(QDialog& window, const Question& question) override;
    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    bool print(QPrinter& printer, QWidget* parent) override;
    bool pageSetup(QPrinter& printer, QWidget* parent) override;

    // Sets a save dialog up from a request, before it is shown.
    static void setUpSaveDialog(QFileDialog& dialog, const FileRequest& request);
};

} // namespace platform
