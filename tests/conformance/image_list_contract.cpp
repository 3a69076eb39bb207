#include "image_list_contract.h"

#include "hosted_component.h"

#include "components/image_list.h"
#include "tests/support/error_of.h"
#include "window/frm_tab_test_description.h"

#include <QtTest>

namespace conformance {

namespace {

constexpr rt::DispId ImageCount = components::ImageListId::ImageCount;

} // namespace

void ImageListContract::imageCount() {
    HostedComponent list(underTest().progId, window::imageListStoredSettings());
    const rt::Variant count = list.object().get(ImageCount);
    // Taken as 16-bit: any type that converts to it serves.
    QCOMPARE(count.toInt16(), std::int16_t(6));
    QCOMPARE(list.object().get(ImageCount).toInt16(), std::int16_t(6));
}

void ImageListContract::refusedCalls_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("kind");
    const int put = int(rt::InvokeKind::PropertyPut), call = int(rt::InvokeKind::Method);
    QTest::newRow("ImageCount written") << int(ImageCount) << put;
    QTest::newRow("ImageCount called") << int(ImageCount) << call;
}

// A member that cannot do what it is asked fails with a description, and the list
// still counts its images.
void ImageListContract::refusedCalls() {
    QFETCH(int, member);
    QFETCH(int, kind);
    HostedComponent list(underTest().progId, window::imageListStoredSettings());
    const std::vector<rt::Variant> args(kind == int(rt::InvokeKind::PropertyPut) ? 1 : 0,
                                        rt::Variant::i2(3));
    const QString message =
        testing::errorOf([&] { list.object().invoke(member, rt::InvokeKind(kind), args); });
    QVERIFY2(!message.isEmpty(), "the call was not refused");
    QCOMPARE(list.object().get(ImageCount).toInt16(), std::int16_t(6));
}

} // namespace conformance
