#pragma once
// ReportPage: the "Report" tab of the main window (the year range, the report
// text, the progress display over large data), and GraphPage: the "Graph" tab
// (the year, the chart, bar or line, redrawn with the canvas's size). The
// year fields do nothing while an expense is being loaded.

#include "mainwindow/pageinterfaces.h"
#include "store/onebasedlist.h"

#include <QStringList>

class QPlainTextEdit;
class QRadioButton;

namespace platform {
class Canvas;
class EditField;
class UpDownArrows;
} // namespace platform

class ReportPage final : public ReportPageInterface {
    Q_OBJECT
public:
    ReportPage(MainWindow& window, QWidget* content);
    ~ReportPage() override;

    // ---- What the main window hands over ----
    void refreshExpenseReport() override;
    void setYears(const QString& year) override;
    void pageSetup() override;
    void printCustomerAddressLabels() override;
    void printReturnAddresses() override;
    void printReport() override;

    // The lines of the last built report, from index 1.
    const OneBasedList<QString>& finalizedLines() const { return finalizedLines_; }
    QStringList reportLines() const;
    QString assembleSpace(int count);

    // ---- Handlers ----
    void ReportStartingYearEditField_TextChange();
    void ReportEndingYearEditField_TextChange();
    void ReportEndingYearUpDownArrows_Up();
    void ReportEndingYearUpDownArrows_Down();
    void ReportStartingYearUpDownArrows_Up();
    void ReportStartingYearUpDownArrows_Down();

    void bindEvents() override;

protected:
    std::span<const controltable::Row> layoutTable() const override;

private:
    OneBasedList<QString> finalizedLines_;

    // ---- Controls ----
    platform::EditField* ReportStartingYearEditField = nullptr;
    platform::EditField* ReportEndingYearEditField = nullptr;
    QPlainTextEdit* ReportText = nullptr;
    platform::UpDownArrows* ReportEndingYearUpDownArrows = nullptr;
    platform::UpDownArrows* ReportStartingYearUpDownArrows = nullptr;
};

class GraphPage final : public GraphPageInterface {
    Q_OBJECT
public:
    GraphPage(MainWindow& window, QWidget* content);
    ~GraphPage() override;

    // ---- What the main window hands over ----
    void refreshGraph() override;
    void setYear(const QString& year) override;

    // ---- Handlers ----
    void GraphYearEditField_TextChange();
    void BarGraphRadioButton_Action();
    void LineGraphRadioButton_Action();
    void GraphYearUpDownArrows_Up();
    void GraphYearUpDownArrows_Down();

    void bindEvents() override;

protected:
    std::span<const controltable::Row> layoutTable() const override;

private:
    // ---- Controls ----
    platform::EditField* GraphYearEditField = nullptr;
    platform::Canvas* GraphCanvas = nullptr;
    QRadioButton* BarGraphRadioButton = nullptr;
    QRadioButton* LineGraphRadioButton = nullptr;
    platform::UpDownArrows* GraphYearUpDownArrows = nullptr;
};
