// The strip from its module draws the pictures of whatever image list it is handed,
// through hosting::ImageSource, and none, without failing, for one that offers no pictures.
#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/image_source.h"
#include "hosting/runtime_error.h"
#include "runtime/component_registry.h"
#include "window/frm_tab_test_description.h"

#include <QPainter>
#include <QtTest>
#include <QWidget>

namespace {

using namespace components;

// An image list of this test's own: the contract's ImageCount, and optionally
// pictures, solid squares the strip cannot have made up.
class OwnImageList : public hosting::Component {
public:
    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant>) override {
        if (id != ImageListId::ImageCount || kind != hosting::InvokeKind::PropertyGet)
            hosting::throwUnknownMember(QStringLiteral("Own image list"), id, kind);
        return hosting::Variant::i2(6);
    }
};

class OwnPictures final : public OwnImageList, public hosting::ImageSource {
public:
    int pictureCount() const override { return 6; }
    QImage picture(int index) const override {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor::fromHsv(index * 60, 255, 200));
        return image;
    }
};

enum class Attached { OurModule, OwnPictures, NoPictures, Nothing };

// Where the picture lies in the grab of the strip, if it is drawn whole anywhere: its
// opaque pixels all there, in place.
bool drawn(const QImage& grab, const QImage& picture) {
    const QImage g = grab.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y + p.height() <= g.height(); ++y)
        for (int x = 0; x + p.width() <= g.width(); ++x) {
            bool all = true;
            for (int py = 0; py < p.height() && all; ++py)
                for (int px = 0; px < p.width() && all; ++px) {
                    const QRgb want = p.pixel(px, py);
                    all = qAlpha(want) < 255 || g.pixel(x + px, y + py) == want;
                }
            if (all)
                return true;
        }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Attached)

class tst_ModulePictures : public QObject {
    Q_OBJECT
private slots:
    void stripShowsWhatTheListOffers_data();
    void stripShowsWhatTheListOffers();

private:
    QImage grabStrip(Attached attached, std::vector<QImage>* pictures);
};

QImage tst_ModulePictures::grabStrip(Attached attached, std::vector<QImage>* pictures) {
    const rt::ComponentRegistry registry = rt::ComponentRegistry::platform();
    QWidget window;
    window.resize(420, 240);
    const auto strip = registry.create(QString::fromLatin1(TabStripProgId),
                                       window::tabStripStoredSettings(), {&window, nullptr});
    std::shared_ptr<hosting::Dispatch> list;
    switch (attached) {
    case Attached::OurModule:
        list = registry.create(QString::fromLatin1(ImageListProgId),
                               window::imageListStoredSettings(), {&window, nullptr});
        break;
    case Attached::OwnPictures:
        list = std::make_shared<OwnPictures>();
        break;
    case Attached::NoPictures:
        list = std::make_shared<OwnImageList>();
        break;
    case Attached::Nothing:
        break;
    }
    if (list) {
        strip->put(TabStripId::ImageList, hosting::Variant::object(list));
        if (const auto* source = dynamic_cast<const hosting::ImageSource*>(list.get()))
            for (int i = 0; i < source->pictureCount(); ++i)
                pictures->push_back(source->picture(i));
    }
    for (int i = 0; i < 3; ++i)
        strip->call(TabStripId::AddTab,
                    {hosting::Variant::text("Tab" + QString::number(i)), hosting::Variant::i4(i),
                     hosting::Variant::i2(-1), hosting::Variant::text("K" + QString::number(i)),
                     hosting::Variant::i4(0)});
    strip->widget()->setGeometry(8, 8, 400, 220);
    window.show();
    return strip->widget()->grab().toImage();
}

void tst_ModulePictures::stripShowsWhatTheListOffers_data() {
    QTest::addColumn<Attached>("attached");
    QTest::addColumn<bool>("picturesDrawn");
    // clang-format off
    QTest::newRow("our image list's module") << Attached::OurModule   << true;
    QTest::newRow("another image source")    << Attached::OwnPictures << true;
    QTest::newRow("a list with no pictures") << Attached::NoPictures  << false;
    // clang-format on
}

void tst_ModulePictures::stripShowsWhatTheListOffers() {
    QFETCH(Attached, attached);
    QFETCH(bool, picturesDrawn);
    std::vector<QImage> pictures;
    const QImage grab = grabStrip(attached, &pictures);
    if (picturesDrawn) {
        QCOMPARE(int(pictures.size()), 6);
        // The three tabs show images 0 to 2, and not the others.
        for (int i = 0; i < 6; ++i)
            QVERIFY2(drawn(grab, pictures[std::size_t(i)]) == (i < 3),
                     qPrintable("picture " + QString::number(i)));
        return;
    }
    QVERIFY(pictures.empty());
    // Exactly as a strip with no image list at all.
    std::vector<QImage> none;
    QCOMPARE(grab, grabStrip(Attached::Nothing, &none));
}

QTEST_MAIN(tst_ModulePictures)
#include "tst_module_pictures.moc"
