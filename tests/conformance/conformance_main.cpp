// Runs the contract's cases against the component that the platform's registrations
// name for a ProgID, loaded from its module as the tester loads it:
//   conformance_suite --progid=zphTabStrip.TabControl [Qt Test options]
//   conformance_suite --progid=zphIml.zphImageList --role=imagelist
// CONFORMANCE_PROGID and CONFORMANCE_ROLE stand in for the options when they are
// not given.
#include "hosted_component.h"
#include "image_list_contract.h"
#include "tab_strip_contract.h"

#include "hosting/runtime_error.h"
#include "runtime/component_registry.h"
#include "window/frm_tab_test_description.h"

#include <QApplication>
#include <QtTest>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString progId = qEnvironmentVariable("CONFORMANCE_PROGID");
    QString role = qEnvironmentVariable("CONFORMANCE_ROLE", QStringLiteral("tabstrip"));
    QStringList testArguments;
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(QLatin1String("--progid=")))
            progId = argument.mid(9);
        else if (argument.startsWith(QLatin1String("--role=")))
            role = argument.mid(7);
        else
            testArguments << argument;
    }
    if (progId.isEmpty() ||
        (role != QLatin1String("tabstrip") && role != QLatin1String("imagelist"))) {
        std::fprintf(stderr,
                     "usage: %s --progid=PROGID [--role=tabstrip|imagelist] [Qt Test "
                     "options]\n",
                     argv[0]);
        return 2;
    }
    const rt::ComponentRegistry registry = rt::ComponentRegistry::platform();
    conformance::underTest() = {progId, &registry};
    const bool imageList = role == QLatin1String("imagelist");
    // One creation first, so that a ProgID that nothing serves stops the run with the
    // registry's own message rather than failing every case.
    try {
        QWidget parent;
        registry.create(progId,
                        imageList ? window::imageListStoredSettings()
                                  : window::tabStripStoredSettings(),
                        {&parent, nullptr});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", qPrintable(rt::errorDescription(error)));
        return 2;
    }
    std::printf("Conformance of \"%s\" as %s\n", qPrintable(progId),
                imageList ? "an image list" : "a tab strip");
    try {
        if (imageList) {
            conformance::ImageListContract contract;
            return QTest::qExec(&contract, testArguments);
        }
        conformance::TabStripContract contract;
        return QTest::qExec(&contract, testArguments);
    } catch (const std::exception& error) {
        // Qt Test reports the failure and passes the exception on.
        std::fprintf(stderr, "The run stopped at an error that the component raised: %s\n",
                     qPrintable(rt::errorDescription(error)));
        return 1;
    }
}
