#pragma once

#include <QApplication>

namespace rt {

// The application of a program that hosts components: no exception that a hosted
// widget throws while handling an event reaches Qt's event loop (see
// ComponentEventGuard).
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace rt
