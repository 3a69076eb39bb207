#pragma once

#include "runtime/line_list_view.h"

#include <QTest>
#include <QWidget>

// A log view shown in a window of its own, placed as the tester places its log.
struct ShownLineList {
    explicit ShownLineList(int windowHeight = 220) : view(&window) {
        window.resize(420, windowHeight);
        view.setGeometry(8, 8, 393, 197);
        window.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    QWidget window;
    rt::LineListView view;
};
