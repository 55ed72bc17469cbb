#pragma once
// Records what the store tells the user while it is installed (the store's
// own tests link no dialogs).

#include "store/storeobserver.h"

#include <QStringList>

class RecordingObserver final : public StoreObserver {
public:
    RecordingObserver() : previous_(GlobalModule::storeObserver()) { GlobalModule::setStoreObserver(this); }
    ~RecordingObserver() override { GlobalModule::setStoreObserver(previous_); }
    RecordingObserver(const RecordingObserver&) = delete;
    RecordingObserver& operator=(const RecordingObserver&) = delete;

    void message(const QString& text) override { messages << text; }
    QStringList messages;

private:
    StoreObserver* previous_;
};
