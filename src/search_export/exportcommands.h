#pragma once
// The bodies of the main window's export commands: File > Export Company
// Data As XML..., File > Export Customer E-Mail List... and Order > E-Mail
// Customer. They read the application-wide record lists, ask through the
// platform's dialogs, hand folders and URLs to the desktop seam, and write
// every file through the safe whole-file write: a failed export shows its
// message and leaves any file that was at the chosen path untouched. None of
// them changes a record, the document-changed flag or the find results.

#include <QString>

#include <vector>

namespace exportcommands {

// The export's save dialog: its action button, prompt and suggested name.
inline constexpr const char* kXmlActionButton = "Export";
inline constexpr const char* kXmlPrompt = "Please select a name and location for the exported XML Company Data.";

// The company's name in the export: the data file's name (extension
// included), or the window title while the company is untitled.
QString companyName(const QString& databaseFile, const QString& windowTitle);

// Export Company Data As XML: asks for the file (suggesting the company's
// name followed by ".xml"), shows the busy cursor while it writes when the
// orders, expenses and products together number more than 1,000, and on a
// failure shows "Sorry, but the XML file could not be created." with the
// reason under it (WholeFile::reasonForUser) and, when releaseStage is below
// 3, "i = " and the record counter.
void exportCompanyDataAsXML(const QString& databaseFile, const QString& windowTitle, int releaseStage);

// Export Customer E-Mail List: asks for the file ("E-Mail List"), writes the
// addresses of every order (or of the selected rows' orders when two or more
// rows are selected) separated by ", " with no line end, and shows the
// folder that holds the file. A failure shows "Exception at
// MainWindow.FileExportEMail List" (with the reason under it when the file
// could not be written). A desktop that cannot show the folder is no failure:
// the list is written, and the message says so, where, and that the folder
// could not be shown.
void exportEMailList(const std::vector<int>& selectedRows);

// E-Mail Customer: hands the desktop the mailto URL of the selected rows'
// customers, each address percent-encoded. A failure, or a desktop that
// cannot open the link, shows
// "Exception at MainWindow.OrderEMailCustomer menu handler".
void emailCustomers(const std::vector<int>& selectedRows);

} // namespace exportcommands
