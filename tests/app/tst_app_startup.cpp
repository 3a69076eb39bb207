// Start-up of the program: a component that cannot be created stops it before any
// window shows.
#include "app/startup.h"
#include "components/image_list.h"
#include "controls/imagelist/image_list_component.h"
#include "runtime/component_registry.h"
#include "window/frmTabTest.h"

#include <QApplication>
#include <QtTest>

namespace {

// Hidden top-level widgets may exist, so it is visibility that is tested and not an empty list.
bool anyWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

} // namespace

// Both cases start the tester with a registry and collect the reported faults in a list.
class tst_AppStartup : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheRealComponents();
    void damagedSettingsStopStartUp();
};

void tst_AppStartup::opensWithTheRealComponents() {
    const rt::ComponentRegistry registry = rt::ComponentRegistry::platform();
    QStringList faults;
    const auto window = app::startTester(registry, [&](const QString& f) { faults << f; });
    // Prints the collected faults if no window came back, so a failed run shows the reason.
    QVERIFY2(window, qPrintable(faults.join('\n')));
    QVERIFY(faults.isEmpty());
    QVERIFY(window->form().window()->isVisible());
}

void tst_AppStartup::damagedSettingsStopStartUp() {
    rt::ComponentRegistry registry = rt::ComponentRegistry::platform();
    // The image list's stored size no longer agrees with its images.
    registry.registerClass(
        QString::fromLatin1(components::ImageListProgId),
        [](hosting::StoredSettings settings, const hosting::ComponentSite& site) {
            // The settings arrive by value, so this copy can be changed before the real factory
            // gets it; the other settings stay as they were.
            for (hosting::StoredSetting& setting : settings)
                if (setting.key == "size")
                    setting.value = hosting::Variant::i4(5639);
            return controls::ImageListComponent::create(settings, site);
        });
    QStringList faults;
    const auto window = app::startTester(registry, [&](const QString& f) { faults << f; });
    QVERIFY(!window);
    // One fault, naming both the component and the setting, is wanted; a second message for the
    // same cause would fail here.
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults[0].contains("ilsIcons") && faults[0].contains("size"), qPrintable(faults[0]));
    QVERIFY(!anyWindowShown());
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_AppStartup)
#include "tst_app_startup.moc"
