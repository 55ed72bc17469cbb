#pragma once
// The progress window that a long list refill shows: a caption, the number
// of records still to be shown and a progress bar. It is shown as an
// ordinary window that does not take the focus (its caller's loop goes on),
// and repaintNow() draws it before it returns, so a loop that does not hand
// control back to the event loop can still show progress.
//
// Use from a refill:
//   LoadingWindow* w = LoadingWindow::instance();   // opens it
//   w->setWindowTitle(...); w->setCaption(...);
//   w->setCount(n); w->setMaximum(n); w->repaintNow();
//   ... in the loop, at most every 75 ms while GlobalModule::LoadingWindowIsVisible:
//   w->setValue(shown); w->setCount(n - shown); w->repaintNow();
//   ... at the end: LoadingWindow::closeIfOpen();
// GlobalModule::LoadingWindowIsVisible is true from opening to closing.

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

class LoadingWindow final : public QWidget {
    Q_OBJECT
public:
    // The open progress window; opens a new one (with the layout's title and
    // texts) when none is open.
    static LoadingWindow* instance();
    // The open one or nullptr; never opens one.
    static LoadingWindow* existing();
    // Closes the open window, if any.
    static void closeIfOpen();

    // Makes the window visible (it stays one window).
    void showWindow();
    // The caption (loadingText) and the count (CountText).
    void setCaption(const QString& caption);
    void setCount(const QString& count);
    void setCount(long long count);
    // The bar's maximum and value.
    void setMaximum(int maximum);
    void setValue(int value);
    // Draws the whole window now, background erased, before returning.
    void repaintNow();
    // Closes the window; the next access opens a fresh one.
    void closeWindow();

    // Controls, named as in the window's layout.
    QLabel* loadingText = nullptr;
    QLabel* CountText = nullptr;
    QProgressBar* LoadingProgressBar = nullptr;

    void Event_Open();
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    LoadingWindow();
    ~LoadingWindow() override;
    void CreateControls();

    static QPointer<LoadingWindow> instance_;
    bool closed_ = false;
    bool waitedForScreen_ = false;
};
