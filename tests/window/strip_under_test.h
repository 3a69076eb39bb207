#pragma once

#include "components/tab_strip.h"
#include "runtime/component_registrations.h"
#include "tests/support/temporary_data_home.h"

#include <QString>
#include <QTest>

#include <memory>

namespace testing {

// The strip that the window tests host: ours, or the module registered for the ProgID
// that TESTER_WINDOW_STRIP names, registered in its place for the tester's own ProgID
// in a data home of the test's own, as a user would do it.
inline QString stripUnderTest() {
    const QString named = qEnvironmentVariable("TESTER_WINDOW_STRIP");
    return named.isEmpty() ? QString::fromLatin1(components::TabStripProgId) : named;
}

inline bool hostsOurStrip() {
    return stripUnderTest() == QLatin1String(components::TabStripProgId);
}

// For the names of files a test writes, so that the runs of two strips keep apart.
inline QString stripFileSuffix() {
    return hostsOurStrip() ? QString() : QLatin1Char('-') + stripUnderTest();
}

// Call from initTestCase, before any window is made.
inline void installStripUnderTest() {
    if (hostsOurStrip())
        return;
    const auto found = rt::ComponentRegistrations::platform().find(stripUnderTest());
    QVERIFY2(found && !found->modulePath.isEmpty(),
             qPrintable(stripUnderTest() + " is not registered"));
    static std::unique_ptr<TemporaryDataHome> home;
    home = std::make_unique<TemporaryDataHome>();
    QVERIFY(home->isValid());
    rt::ComponentRegistrations::platform().registerModule(
        QString::fromLatin1(components::TabStripProgId), found->modulePath);
    const auto now = rt::ComponentRegistrations::platform().find(
        QString::fromLatin1(components::TabStripProgId));
    QVERIFY(now && now->modulePath == found->modulePath);
}

} // namespace testing
