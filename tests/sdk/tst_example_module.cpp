// The example component, built out of tree against the installed SDK, serves through
// the registry like our own: on its own ProgID, and in the image list's place in the
// tester window.
#include "components/image_list.h"
#include "hosting/image_source.h"
#include "runtime/component_registry.h"
#include "tests/support/temporary_data_home.h"
#include "window/frm_tab_test_description.h"
#include "window/frmTabTest.h"
#include "window/pictures/image_list_art.h"

#include <QFileInfo>
#include <QtTest>

namespace {

const QString Example = QStringLiteral("Example.ImageList");
const QString Module = QStringLiteral(EXAMPLE_MODULE);

} // namespace

class tst_ExampleModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void builtAgainstTheInstalledSdk();
    void servesItsProgId();
    void servesInTheImageListsPlace();

private:
    std::unique_ptr<testing::TemporaryDataHome> home_;
};

void tst_ExampleModule::init() {
    home_ = std::make_unique<testing::TemporaryDataHome>();
    QVERIFY(home_->isValid());
}

void tst_ExampleModule::builtAgainstTheInstalledSdk() {
    // The example's build found the SDK in the install and nowhere else.
    QFile cache(QFileInfo(Module).dir().filePath("CMakeCache.txt"));
    QVERIFY(cache.open(QIODevice::ReadOnly));
    const QByteArray text = cache.readAll();
    QVERIFY2(text.contains("Hosting_DIR:PATH=" HOSTING_PREFIX "/"), text.constData());
}

void tst_ExampleModule::servesItsProgId() {
    // Created from the tester's stored settings, it serves the stored pictures as they
    // were drawn.
    const rt::ComponentRegistrations registrations = rt::ComponentRegistrations::platform();
    registrations.registerModule(Example, Module);
    const auto list =
        rt::ComponentRegistry::platform().create(Example, window::imageListStoredSettings(), {});
    QCOMPARE(components::ImageList(list).ImageCount(), std::int16_t(6));
    const auto* pictures = dynamic_cast<const hosting::ImageSource*>(list.get());
    QVERIFY(pictures);
    QCOMPARE(pictures->pictureCount(), 6);
    const auto art = pictures::imageListArt();
    for (int i = 0; i < 6; ++i)
        QVERIFY2(pictures->picture(i) == art[std::size_t(i)].toImage(),
                 qPrintable(QStringLiteral("picture %1").arg(i)));
    QVERIFY(pictures->picture(6).isNull());
    QVERIFY(pictures->picture(-1).isNull());
}

void tst_ExampleModule::servesInTheImageListsPlace() {
    // Registered for the image list's ProgID, it is what the window hosts and counts.
    const QString imageList = QString::fromLatin1(components::ImageListProgId);
    rt::ComponentRegistrations::platform().registerModule(imageList, Module);
    QCOMPARE(rt::ComponentRegistrations::platform().find(imageList)->modulePath, Module);
    const auto window = frmTabTest::create(rt::ComponentRegistry::platform());
    const auto& host = window->form().control<rt::HostedComponent>(QStringLiteral("ilsIcons"));
    QCOMPARE(components::ImageList(host.object()).ImageCount(), std::int16_t(6));
    QVERIFY(dynamic_cast<const hosting::ImageSource*>(host.object().get()));
}

QTEST_MAIN(tst_ExampleModule)
#include "tst_example_module.moc"
