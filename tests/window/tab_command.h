#pragma once

#include "window/frmTabTest.h"

#include <QString>

namespace testing {

// Runs one of the four tab commands by the short name that the tests' tables use:
// "add", "insert", "remove" or "removeAll".
inline void runTabCommand(frmTabTest& window, const QString& command) {
    if (command == QLatin1String("add"))
        window.cmdAddTab_Click();
    else if (command == QLatin1String("insert"))
        window.cmdInsertTab_Click();
    else if (command == QLatin1String("remove"))
        window.cmdRemoveTab_Click();
    else
        window.cmdRemoveAll_Click();
}

} // namespace testing
