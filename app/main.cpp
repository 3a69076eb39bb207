#include "app/startup.h"
#include "runtime/component_registry.h"
#include "window/frm_tab_test_description.h"
#include "window/frmTabTest.h"
#include "window/pictures/stored_pictures.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString title = QString::fromLatin1(window::ApplicationTitle);
    QApplication::setApplicationName(title);
    QApplication::setWindowIcon(pictures::testerIcon());

    // The components are the modules registered for their ProgIDs: ours out of the box,
    // or whatever the user registered in their place.
    const rt::ComponentRegistry registry = rt::ComponentRegistry::platform();

    const auto window = app::startTester(registry, [&title](const QString& fault) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(fault));
        QMessageBox box(QMessageBox::Critical, title, fault);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
    if (!window)
        return 1;
    return QApplication::exec();
}
