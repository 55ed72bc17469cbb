/*
 * Keeps one QPrinter for the run, created on first use. Its paper size, orientation and margins
 * make a round trip through a semicolon-separated text kept in usersPageSetupSettings. Page setup
 * restores from that text before showing the dialog and saves the text again only when the dialog
 * is confirmed. printAddresses gathers the selected orders and hands them to label printing.
 */
#include "reports/pagesetup.h"

#include "mainwindow/mainwindow.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "reports/printing.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <vector>

namespace GlobalModule {

QPrinter& ensureUsersPageSetup()
{
    if (!usersPageSetup)
        usersPageSetup = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *usersPageSetup;
}

QString pageSetupSettingsText(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    // Margins and size are both taken in millimetres, the unit restorePageSetupSettings reads them
    // back in.
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
    // Yields text like "page=…;width=210;height=297;orientation=portrait;margins=10,10,10,10",
    // with up to 10 significant digits.
    return QStringLiteral("page=%1;width=%2;height=%3;orientation=%4;margins=%5,%6,%7,%8")
        .arg(layout.pageSize().key())
        .arg(size.width(), 0, 'g', 10)
        .arg(size.height(), 0, 'g', 10)
        .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                             : QStringLiteral("portrait"))
        .arg(m.left(), 0, 'g', 10)
        .arg(m.top(), 0, 'g', 10)
        .arg(m.right(), 0, 'g', 10)
        .arg(m.bottom(), 0, 'g', 10);
}

bool restorePageSetupSettings(QPrinter& printer, const QString& text)
{
    QHash<QString, QString> values;
    // Parts without '=' or starting with it are skipped; a repeated key keeps its last value.
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(part.left(eq), part.mid(eq + 1));
    }
    bool okW = false, okH = false;
    const double width = values.value(QStringLiteral("width")).toDouble(&okW);
    const double height = values.value(QStringLiteral("height")).toDouble(&okH);
    const QStringList margins = values.value(QStringLiteral("margins")).split(QLatin1Char(','));
    // A missing or non-positive width or height, or a margin count other than four, returns false
    // before the printer is touched.
    if (!okW || !okH || width <= 0 || height <= 0 || margins.size() != 4)
        return false;
    double m[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        m[i] = margins[i].toDouble(&ok);
        if (!ok || m[i] < 0)
            return false;
    }
    // The page key is not read back; the size is rebuilt from the millimetre width and height.
    const QPageSize size(QSizeF(width, height), QPageSize::Millimeter);
    // Any orientation other than "landscape" gives portrait.
    const auto orientation = values.value(QStringLiteral("orientation")) == QStringLiteral("landscape")
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    QPageLayout layout(size, orientation, QMarginsF(m[0], m[1], m[2], m[3]), QPageLayout::Millimeter);
    return printer.setPageLayout(layout);
}

void completePageSetupAction()
{
    // Keeps the automatic busy cursor off while the dialog is up and brings it back on every exit,
    // the catch included.
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        QPrinter& printer = ensureUsersPageSetup();
        // The result is ignored, so unreadable text leaves the printer as it was.
        if (!usersPageSetupSettings.isEmpty())
            restorePageSetupSettings(printer, usersPageSetupSettings);
        // The text is replaced only when the dialog is confirmed.
        if (platform::dialogs().pageSetup(printer, nullptr))
            usersPageSetupSettings = pageSetupSettingsText(printer);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.FilePageSetup menu handler"));
    }
}

void printAddresses()
{
    MainWindow* main = MainWindow::existing();
    if (!mainWindowIsOpen || !main)
        return;
    std::vector<OrderPtr> selected;
    try {
        // Row 0 of the list is taken as order 1. A failing at() throws, is caught below, and
        // nothing is printed.
        for (int row : main->orders().selectedRows())
            selected.push_back(orders.at(row + 1));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at GlobalModule.printAddresses."));
        return;
    }
    reports::printCustomerLabels(selected);
}

} // namespace GlobalModule
