#include "store/mainwindowservices.h"

namespace GlobalModule {

namespace {
MainWindowServices* (*g_accessor)() = nullptr;
} // namespace

MainWindowServices* mainWindow()
{
    return g_accessor ? g_accessor() : nullptr;
}

void setMainWindowAccessor(MainWindowServices* (*accessor)())
{
    g_accessor = accessor;
}

} // namespace GlobalModule
