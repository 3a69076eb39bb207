#include "controls/register_controls.h"
#include "runtime/component_registry.h"
#include "runtime/runtime_error.h"
#include "window/frm_tab_test_description.h"
#include "window/frmTabTest.h"
#include "window/pictures/stored_pictures.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(window::ApplicationTitle));
    QApplication::setWindowIcon(pictures::testerIcon());

    rt::ComponentRegistry registry;
    controls::registerControls(registry);

    std::unique_ptr<frmTabTest> window;
    try {
        window = frmTabTest::create(registry);
    } catch (const rt::RuntimeError& error) {
        // A half-built window would mislead the person testing: report and stop.
        std::fprintf(stderr, "%s: %s\n", window::ApplicationTitle, error.what());
        QMessageBox box(QMessageBox::Critical, QString::fromLatin1(window::ApplicationTitle),
                        error.description());
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }
    window->show();
    return QApplication::exec();
}
