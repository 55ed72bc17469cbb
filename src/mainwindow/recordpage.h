#pragma once
// RecordPageOf: a record page (RecordPage, mainwindowpage.h) tied to its
// record list. OrdersPage, ExpensesPage and ProductsPage each derive from
// one, over the interface the main window knows them by and the record type
// of their list (GlobalModule::orders, ::expenses, ::products); row r of the
// page's list shows element r + 1 of that list.
//
// The page gives the text of a cell (the rows make their texts from the
// records when they are shown, and a new record's row is made of them), a
// new record (creating), and its fields, filled from a record with
// showStoredTexts.

#include "mainwindow/mainwindowpage.h"
#include "mainwindow/recordlist.h"

#include "platform/editfield.h"
#include "platform/listbox.h"
#include "store/onebasedlist.h"
#include "store/qtext.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <typename Interface, typename Record>
class RecordPageOf : public Interface {
public:
    using Records = OneBasedList<std::shared_ptr<Record>>;

    RecordPageOf(MainWindow& window, QWidget* content, Records& records, const RecordPageRules& rules)
        : Interface(window, content, rules), records_(records)
    {
    }

protected:
    // Element index of the record list; throws std::out_of_range for an
    // index outside the list or an empty slot.
    Record& recordAt(int index) const
    {
        const std::shared_ptr<Record>& record = records_.at(index);
        if (!record)
            throw std::out_of_range("no record at index " + std::to_string(index));
        return *record;
    }
    // The record of the selected row.
    Record& selectedRecord() const { return recordAt(this->list()->listIndex() + 1); }

    // The list's open step: rows make their texts from the records when
    // they are shown (cellText), and the list knows which record each row
    // shows, so that a click acts on the record under the mouse also when
    // the focus change it brings first re-places a record and refills the
    // rows.
    void showRecordsInList()
    {
        this->list()->setCellSource([this](int row, int column) { return cellText(recordAt(row + 1), column); });
        this->list()->setRowKeySource(
            [this](int row) -> platform::ListBox::RowKey { return records_.at(row + 1).get(); });
    }

    // One editor field and the record field it shows.
    struct ShownField {
        platform::EditField* field;
        typename Record::Field value;
    };
    // Fills the fields from record in the order given, each with its stored
    // text less its leading white space (the record keeps it). Each text
    // raises the field's text change, which stores nothing while a record
    // is loading.
    static void showStoredTexts(const Record& record, std::initializer_list<ShownField> fields)
    {
        for (const ShownField& f : fields)
            f.field->setText(recordlist::withoutLeadingWhiteSpace(toQString(record.field(f.value))));
    }

    // ---- Hooks of the page ----
    // The text of one cell of the row that shows record.
    virtual QString cellText(const Record& record, int column) const = 0;
    // A new record for the end of the list.
    virtual std::shared_ptr<Record> newRecord() = 0;

    void removeRecords(std::vector<int> indexes) override { records_.removeIndexes(std::move(indexes)); }

private:
    int recordCount() const final { return records_.count(); }
    void checkRecord(int index) const final { (void)recordAt(index); }
    QStringList appendNewRecord() final
    {
        std::shared_ptr<Record> record = newRecord();
        records_.append(record);
        // The new row shows what the list shows of the new record.
        QStringList cells;
        for (int column = 0; column < this->list()->columnCount(); ++column)
            cells << cellText(*record, column);
        return cells;
    }

    Records& records_;
};
