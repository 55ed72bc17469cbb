#include "reports/pagesetup.h"

#include "mainwindow/mainwindow.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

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
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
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
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(part.left(eq), part.mid(eq + 1));
    }
    bool okW = false, okH = false;
    const double width = values.value(QStringLiteral("width")).toDouble(&okW);
    const double height = values.value(QStringLiteral("height")).toDouble(&okH);
    const QStringList margins = values.value(QStringLiteral("margins")).split(QLatin1Char(','));
    if (!okW || !okH || width <= 0 || height <= 0 || margins.size() != 4)
        return false;
    double m[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        m[i] = margins[i].toDouble(&ok);
        if (!ok || m[i] < 0)
            return false;
    }
    const QPageSize size(QSizeF(width, height), QPageSize::Millimeter);
    const auto orientation = values.value(QStringLiteral("orientation")) == QStringLiteral("landscape")
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    QPageLayout layout(size, orientation, QMarginsF(m[0], m[1], m[2], m[3]), QPageLayout::Millimeter);
    return printer.setPageLayout(layout);
}

void completePageSetupAction()
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        QPrinter& printer = ensureUsersPageSetup();
        if (!usersPageSetupSettings.isEmpty())
            restorePageSetupSettings(printer, usersPageSetupSettings);
        if (platform::dialogs().pageSetup(printer, nullptr))
            usersPageSetupSettings = pageSetupSettingsText(printer);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at GlobalModule.completePageSetupAction."));
    }
}

namespace {

// The lines of one customer address label.
QStringList addressLines(const Order& o)
{
    QStringList lines;
    lines << (toQString(o.customerFirstName) + QLatin1Char(' ') + toQString(o.customerLastName)).trimmed();
    lines << toQString(o.customerAddressLine1);
    if (!o.CustomerAddressLine2.empty())
        lines << toQString(o.CustomerAddressLine2);
    lines << (toQString(o.city) + QStringLiteral(", ") + toQString(o.state) + QLatin1Char(' ')
              + toQString(o.zip)).trimmed();
    if (!o.country.empty())
        lines << toQString(o.country);
    return lines;
}

} // namespace

void printAddresses()
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        MainWindow* main = MainWindow::existing();
        if (!mainWindowIsOpen || !main)
            return;
        QPrinter& printer = ensureUsersPageSetup();
        if (!platform::dialogs().print(printer, main))
            return;

        // The label preferences are read from a file the user may have
        // edited: counts below 1 print one label per row or column.
        const int perRow = std::max(1, numberOfLabelsPerRow);
        const int perColumn = std::max(1, numberOfLabelsPerColumn);
        const int perSheet = perRow * perColumn;
        int position = std::clamp(startPrintingFromLabelNumber, 1, perSheet) - 1;

        QPainter painter;
        if (!painter.begin(&printer))
            throw std::runtime_error("the printer cannot be opened");
        const double dpi = printer.resolution();
        QFont font = painter.font();
        font.setPointSize(10);
        painter.setFont(font);
        const double lineHeight = painter.fontMetrics().lineSpacing();

        const QList<int> rows = main->orders().selectedRows();
        bool first = true;
        for (int row : rows) {
            if (row + 1 < 1 || row + 1 > orders.count())
                continue;
            if (!first && position == 0)
                printer.newPage();
            first = false;
            const int column = position % perRow;
            const int line = position / perRow;
            const double x = (horizontalPositionOfFirstLabel + column * horizontalSpecingBetweenlabels) * dpi;
            double y = (verticalPositionOfFirstLabel + line * verticalSpacingBetweenLabels) * dpi;
            for (const QString& text : addressLines(*orders.at(row + 1))) {
                painter.drawText(QPointF(x, y), text);
                y += lineHeight;
            }
            position = (position + 1) % perSheet;
        }
        painter.end();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at GlobalModule.printAddresses."));
    }
}

} // namespace GlobalModule
