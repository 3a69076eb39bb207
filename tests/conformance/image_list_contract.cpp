#include "image_list_contract.h"

#include "hosted_component.h"
#include "stored_record_reader.h"

#include "components/image_list.h"
#include "hosting/image_source.h"
#include "tests/support/error_of.h"
#include "window/frm_tab_test_description.h"
#include "window/pictures/stored_pictures.h"

#include <QtTest>

namespace conformance {

namespace {

constexpr hosting::DispId ImageCount = components::ImageListId::ImageCount;

} // namespace

void ImageListContract::imageCount() {
    HostedComponent list(underTest().progId, window::imageListStoredSettings());
    const hosting::Variant count = list.object().get(ImageCount);
    // Taken as 16-bit: any type that converts to it serves.
    QCOMPARE(count.toInt16(), std::int16_t(6));
    QCOMPARE(list.object().get(ImageCount).toInt16(), std::int16_t(6));
}

// Every picture the list gives, pixel for pixel, against the suite's own reading of the
// stored record at its index: the order of the records, the colour channels, the rows
// bottom first and the mask all show here.
void ImageListContract::picturesMatchStoredRecord() {
    HostedComponent list(underTest().progId, window::imageListStoredSettings());
    const auto* source = dynamic_cast<const hosting::ImageSource*>(&list.object());
    if (!source)
        QSKIP("the image list offers no pictures (no hosting::ImageSource)");
    const QByteArray stored = pictures::storedImageBytes();
    QCOMPARE(source->pictureCount(), 6);
    for (int index = 0; index < 6; ++index) {
        const QImage expected = storedRecordPicture(stored, index);
        const QImage given = source->picture(index).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(given.size() == expected.size(),
                 qPrintable(QStringLiteral("picture %1 is %2 x %3, the record's 16 x 16")
                                .arg(index)
                                .arg(given.width())
                                .arg(given.height())));
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb want = expected.pixel(x, y);
                const QRgb got = given.pixel(x, y);
                // Any colour may stand under a transparent pixel.
                const bool same = qAlpha(want) == 0 ? qAlpha(got) == 0 : got == want;
                QVERIFY2(same, qPrintable(QStringLiteral("picture %1 at %2, %3 is #%4, the stored "
                                                         "record gives #%5 (ARGB)")
                                              .arg(index)
                                              .arg(x)
                                              .arg(y)
                                              .arg(got, 8, 16, QLatin1Char('0'))
                                              .arg(want, 8, 16, QLatin1Char('0'))));
            }
    }
    QVERIFY2(source->picture(6).isNull() && source->picture(-1).isNull(),
             "a picture is given for an index outside 0 to 5");
}

void ImageListContract::refusedCalls_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("kind");
    const int put = int(hosting::InvokeKind::PropertyPut), call = int(hosting::InvokeKind::Method);
    QTest::newRow("ImageCount written") << int(ImageCount) << put;
    QTest::newRow("ImageCount called") << int(ImageCount) << call;
}

// A member that cannot do what it is asked fails with a description, and the list
// still counts its images.
void ImageListContract::refusedCalls() {
    QFETCH(int, member);
    QFETCH(int, kind);
    HostedComponent list(underTest().progId, window::imageListStoredSettings());
    const std::vector<hosting::Variant> args(kind == int(hosting::InvokeKind::PropertyPut) ? 1 : 0,
                                             hosting::Variant::i2(3));
    const QString message =
        testing::errorOf([&] { list.object().invoke(member, hosting::InvokeKind(kind), args); });
    QVERIFY2(!message.isEmpty(), "the call was not refused");
    QCOMPARE(list.object().get(ImageCount).toInt16(), std::int16_t(6));
}

} // namespace conformance
