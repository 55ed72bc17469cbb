#pragma once
// The About window: the product's name, its logo on a white band, a credit
// line, a copyright line and the version of the running application. One
// window at a time; File > Close (enabled while it is in front) or its close
// box closes it.

#include "platform/menubar.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

namespace platform {
class Canvas;
}

// The logo "CompanyLogo.pct" from the application's resources folder, read
// on first use and kept for the rest of the run. nullptr while there is none:
// no resources folder, no file, or no picture Qt can read; each call then
// tries again.
const QImage* CompanyLogo();

namespace shell {
// The application's resources folder: "Resources" beside the executable.
QString resourcesFolder();
// Tests: use this folder ("" restores the default) and forget the logo read.
void setResourcesFolderForTesting(const QString& folder);
void forgetCompanyLogoForTesting();
} // namespace shell

class AboutBox final : public QWidget, public platform::MenuHandlers {
    Q_OBJECT
public:
    // The open About window; creates one (shown, centred) when none is open.
    static AboutBox* instance();
    static AboutBox* existing();
    // Makes the window visible and brings it to the front.
    void showWindow();

    // Controls, in the order they are created (later ones lie above).
    QLabel* StaticText4 = nullptr;   // credit line
    QLabel* StaticText3 = nullptr;   // copyright line
    QLabel* StaticText1 = nullptr;   // product name
    QLabel* StaticText2 = nullptr;   // version line
    QFrame* Rectangle1 = nullptr;
    platform::Canvas* Canvas1 = nullptr;

    void StaticText3_Open();
    void StaticText1_Open();
    void StaticText2_Open();

    bool FileClose_Action();
    void enableMenuItems() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AboutBox();
    void CreateControls();
    void AddMenuHandlers();

    static QPointer<AboutBox> instance_;
};
