#pragma once

#include <QApplication>
#include <QDialog>
#include <QMetaType>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testing {

// A key as the box gets it: at its focused part once it has the focus.
inline void press(QWidget* box, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, key);
}

// The ways a box can end without a button being pressed.
enum class WayOut { Reject, Accept, Hide, Close, Escape, TitleBarClose };

inline void leave(QDialog* box, WayOut way) {
    switch (way) {
    case WayOut::Reject:
        box->reject();
        break;
    case WayOut::Accept:
        box->accept();
        break;
    case WayOut::Hide:
        box->hide();
        break;
    case WayOut::Close:
        box->close();
        break;
    case WayOut::Escape:
        press(box, Qt::Key_Escape);
        break;
    case WayOut::TitleBarClose:
        // What the window system does when its close button is pressed.
        box->windowHandle()->close();
        break;
    }
}

} // namespace testing

Q_DECLARE_METATYPE(testing::WayOut)
