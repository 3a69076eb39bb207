// The example component, built out of tree against the installed SDK, serves through
// the registry like our own: on its own ProgID, and in the image list's place in the
// tester window.
#include "components/image_list.h"
#include "hosting/image_source.h"
#include "runtime/component_registry.h"
#include "tests/support/temporary_data_home.h"
#include "window/frmTabTest.h"

#include <QFileInfo>
#include <QtTest>

namespace {

const QString Example = QStringLiteral("Example.SolidImageList");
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
    const rt::ComponentRegistrations registrations = rt::ComponentRegistrations::platform();
    registrations.registerModule(Example, Module);
    const auto list = rt::ComponentRegistry::platform().create(Example, {}, {});
    QCOMPARE(components::ImageList(list).ImageCount(), std::int16_t(4));
    const auto* pictures = dynamic_cast<const rt::ImageSource*>(list.get());
    QVERIFY(pictures);
    QCOMPARE(pictures->pictureCount(), 4);
    QCOMPARE(pictures->picture(2).pixelColor(8, 8), QColor(Qt::blue));
    QVERIFY(pictures->picture(4).isNull());
}

void tst_ExampleModule::servesInTheImageListsPlace() {
    // Registered for the image list's ProgID, it is what the window hosts and counts.
    const QString imageList = QString::fromLatin1(components::ImageListProgId);
    rt::ComponentRegistrations::platform().registerModule(imageList, Module);
    QCOMPARE(rt::ComponentRegistrations::platform().find(imageList)->modulePath, Module);
    const auto window = frmTabTest::create(rt::ComponentRegistry::platform());
    const auto& host = window->form().control<rt::HostedComponent>(QStringLiteral("ilsIcons"));
    QCOMPARE(components::ImageList(host.object()).ImageCount(), std::int16_t(4));
    QVERIFY(dynamic_cast<const rt::ImageSource*>(host.object().get()));
}

QTEST_MAIN(tst_ExampleModule)
#include "tst_example_module.moc"
