#pragma once
// How the store tells the layers above it about its work without knowing
// them: the progress of a long read, and the failures the user is told about
// ("Exception at ..."). The windows install an observer; the store itself
// never shows, places or repaints anything.

#include <QString>

class StoreObserver {
public:
    enum class Section { Orders, Products, Expenses };
    virtual ~StoreObserver() = default;
    // A section of a company being read: done = 0 as it starts, then the
    // number of records complete after each one.
    virtual void progress(Section, int /*done*/, int /*total*/) {}
    // A failure to tell the user about.
    virtual void message(const QString& /*text*/) {}
};

namespace GlobalModule {

// The observer that tellUser reaches; nullptr (the start) for none.
void setStoreObserver(StoreObserver* observer);
StoreObserver* storeObserver();
// Tells the user about a failure through the installed observer; with none
// installed the text goes to the debug log.
void tellUser(const QString& text);

} // namespace GlobalModule
