#pragma once
// What the find windows need of the main window, as a small interface: the
// rows of its two popups, and the three steps a search takes in it (empty
// the find results, record the hits, show the first hit). The main window
// implements it and installs itself while it is open; without one, the find
// windows still work on the record lists and show their messages.

#include "search_export/findresults.h"

#include <string>
#include <vector>

class QWidget;

namespace search {

class FindHost {
public:
    virtual ~FindHost() = default;

    // The main window's product-ordered popup and expense type popup: their
    // row counts and the record text of a row (0-based).
    virtual int productPopupRowCount() const = 0;
    virtual std::string productPopupRowText(int row) const = 0;
    virtual int expenseTypePopupRowCount() const = 0;
    virtual std::string expenseTypePopupRowText(int row) const = 0;

    // A search's first step: the keys emptied, the position 0, the kind kept.
    virtual void emptyFindResults() = 0;
    // More than one hit: their keys, the position 1 and the kind.
    virtual void recordFindResults(Kind kind, const std::vector<std::string>& keys) = 0;
    // One hit or more: brings the tab of that kind to the front and selects
    // the row that shows the first hit (record index, row index - 1), which
    // loads it into its editor.
    virtual void showFirstHit(Kind kind, int index) = 0;
};

// The installed host, or nullptr.
FindHost* findHost();
// Installs host (not owned; nullptr removes it).
void setFindHost(FindHost* host);

} // namespace search
