#include "search_export/exportcommands.h"

#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "search_export/emaillist.h"
#include "search_export/xmlexport.h"
#include "store/filetypes.h"
#include "store/globalmodule.h"
#include "store/qtext.h"
#include "store/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QUrl>

#include <stdexcept>

namespace exportcommands {

namespace GM = GlobalModule;

QString companyName(const QString& databaseFile, const QString& windowTitle)
{
    if (databaseFile.isEmpty())
        return windowTitle;
    return QFileInfo(databaseFile).fileName();
}

void exportCompanyDataAsXML(const QString& databaseFile, const QString& windowTitle, int releaseStage)
{
    const QString name = companyName(databaseFile, windowTitle);
    platform::FileRequest request;
    request.actionButton = QString::fromLatin1(kXmlActionButton);
    request.prompt = QString::fromLatin1(kXmlPrompt);
    request.suggestedName = name + QStringLiteral(".xml");
    const QString path = platform::dialogs().saveFile(request);
    if (path.isEmpty())
        return;

    int recordCounter = 0;
    WholeFile::Result written;
    {
        // The busy cursor goes back on every path, failures included.
        const long long records =
            (long long)GM::orders.count() + GM::expenses.count() + GM::products.count();
        platform::BusyCursor busy(records > 1000);
        const auto writeXml = [&](QIODevice& out) {
            return xmlexport::writeCompanyXml(out, toBytes(name), GM::orders, GM::expenses, GM::products,
                                              GM::expenseTypes, &recordCounter,
                                              [] { platform::EventPump::pumpIfDue(); });
        };
        written = WholeFile::write(path, writeXml);
    }
    if (written)
        return;
    platform::showMessage(QStringLiteral("Sorry, but the XML file could not be created."),
                          WholeFile::reasonForUser(written, QStringLiteral("XML")));
    if (releaseStage < 3)
        platform::showMessage(QStringLiteral("i = ") + QString::number(recordCounter));
}

void exportEMailList(const std::vector<int>& selectedRows)
{
    QString why;   // the reason a write failed, shown under the message
    try {
        platform::FileRequest request;
        request.suggestedName = QStringLiteral("E-Mail List");
        request.nameFilters = FileTypes::nameFilters(QStringLiteral("text/TextEdit"));
        const QString path = platform::dialogs().saveFile(request);
        if (path.isEmpty())
            return;
        const std::string text = emaillist::emailListText(GM::orders, selectedRows);
        const auto writeText = [&text](QIODevice& out) {
            return out.write(text.data(), qint64(text.size())) == qint64(text.size());
        };
        const WholeFile::Result written = WholeFile::write(path, writeText);
        if (!written) {
            why = WholeFile::reasonForUser(written, QStringLiteral("e-mail list"));
            throw std::runtime_error("the e-mail list could not be written");
        }
        FileTypes::setCreatorAndTypeCodes(path, QStringLiteral("ttxt"), QStringLiteral("TEXT"));
        // The list is written: a desktop that cannot show its folder is no
        // failure of the export, and the user is told where the list is.
        if (!platform::desktop().openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath())))
            platform::showMessage(
                QStringLiteral("The e-mail list was written to \"%1\", but its folder could not be shown.")
                    .arg(QDir::toNativeSeparators(path)));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.FileExportEMail List"), why);
    }
}

void emailCustomers(const std::vector<int>& selectedRows)
{
    try {
        // A desktop that cannot open the link (no mail program, or a link of
        // so many addresses that it cannot be handed over) says so only
        // through its answer; the user must not be left waiting for a message.
        if (!platform::desktop().openUrl(emaillist::mailtoUrl(GM::orders, selectedRows)))
            throw std::runtime_error("the desktop could not open the mail link");
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.OrderEMailCustomer menu handler"));
    }
}

} // namespace exportcommands
