// What the strip draws, read from its pixels: the selected tab open to its page on
// every edge and ratio, the keyboard's focus mark, and tabs as tall as a tab bar's.
#include "tab_strip_fixture.h"

#include "controls/tabstrip/page_frame_cache.h"
#include "controls/tabstrip/tab_label_cache.h"
#include "controls/tabstrip/tab_shape_cache.h"
#include "controls/tabstrip/tab_strip_painter.h"
#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/tab_strip_contract.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QThreadPool>
#include <QtTest>

#include <cmath>

using namespace controls;

namespace {

const char* const edgeNames[] = {"top", "left", "bottom", "right"};

QImage render(TabStripWidget& strip, qreal ratio) {
    const QSize size(int(std::ceil(strip.width() * ratio)), int(std::ceil(strip.height() * ratio)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(strip.palette().window().color());
    strip.render(&image);
    return image;
}

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The device pixels of the page's border that face the tab, across the border at the
// middle of the tab.
std::vector<QRgb> borderUnder(const QImage& image, const QRect& page, const QRect& tab,
                              int thickness, TabAlign align, qreal ratio) {
    QRectF band;
    const QPointF mid = QRectF(tab).center();
    switch (align) {
    case TabAlign::Top:
        band = QRectF(mid.x(), page.top(), 0, thickness);
        break;
    case TabAlign::Bottom:
        band = QRectF(mid.x(), page.bottom() + 1 - thickness, 0, thickness);
        break;
    case TabAlign::Left:
        band = QRectF(page.left(), mid.y(), thickness, 0);
        break;
    case TabAlign::Right:
        band = QRectF(page.right() + 1 - thickness, mid.y(), thickness, 0);
        break;
    }
    const QRect device(
        QPoint(int(std::floor(band.left() * ratio)), int(std::floor(band.top() * ratio))),
        QPoint(int(std::ceil(band.right() * ratio)), int(std::ceil(band.bottom() * ratio))));
    std::vector<QRgb> pixels;
    for (int x = device.left(); x <= std::max(device.left(), device.right() - 1); ++x)
        for (int y = device.top(); y <= std::max(device.top(), device.bottom() - 1); ++y)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

int farthest(const std::vector<QRgb>& pixels, QRgb from) {
    int most = 0;
    for (QRgb p : pixels)
        most = std::max(most, distance(p, from));
    return most;
}

int countOf(const QImage& image, const QRect& deviceRect, QRgb colour) {
    int n = 0;
    for (int x = deviceRect.left(); x <= deviceRect.right(); ++x)
        for (int y = deviceRect.top(); y <= deviceRect.bottom(); ++y)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class tst_TabStripPaint : public QObject {
    Q_OBJECT
private slots:
    // First, so that no case before it has left work for the thread pool.
    void framePaintedOnThisThread();
    void selectedTabJoinsPage_data();
    void selectedTabJoinsPage();
    void focusMarkFollowsTheKeyboard_data();
    void focusMarkFollowsTheKeyboard();
    void tabsAsTallAsATabBars();
    void copiedShapeMatchesDrawing_data();
    void copiedShapeMatchesDrawing();
    void cachedFrameAndLabelsMatchDrawing_data();
    void cachedFrameAndLabelsMatchDrawing();
    void frameCopiedIntoAPaintRegion_data();
    void frameCopiedIntoAPaintRegion();
};

void tst_TabStripPaint::selectedTabJoinsPage_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<qreal>("ratio");
    for (int align = 0; align < 4; ++align)
        for (bool multiLine : {false, true})
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s %s x%.1f", edgeNames[align], multiLine ? "multi" : "single",
                              ratio)
                    << align << multiLine << ratio;
}

// The page's border ran under the selected tab too, so the tab floated above the page.
void tst_TabStripPaint::selectedTabJoinsPage() {
    QFETCH(int, align);
    QFETCH(bool, multiLine);
    QFETCH(qreal, ratio);
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.addTabs(8);
    f.applyStyle(multiLine, false, false, false, align);
    f.strip().resize(isVertical(TabAlign(align)) ? QSize(300, 380) : QSize(420, 240));
    f.window.resize(f.strip().size() + QSize(16, 16));
    f.strip().clickTab(2);

    const TabStripSnapshot shot = f.strip().snapshot();
    const QImage image = render(f.strip(), ratio);
    const QRgb page = image.pixel((QPointF(shot.clientRect.center()) * ratio).toPoint());
    const int thickness = shot.metrics.pageFrame;
    int others = 0;
    for (const TabPaintItem& tab : shot.tabs) {
        if (!tab.joinsPage || !shot.tabArea.contains(tab.rect.center()))
            continue;
        const int away = farthest(
            borderUnder(image, shot.pageRect, tab.rect, thickness, TabAlign(align), ratio), page);
        if (tab.selected) {
            QVERIFY2(away <= 16, qPrintable(QStringLiteral("a border line under the selected "
                                                           "tab, %1 from the page's colour")
                                                .arg(away)));
        } else {
            ++others;
            QVERIFY2(away > 40, qPrintable(QStringLiteral("no border under %1: %2 from the page")
                                               .arg(tab.caption)
                                               .arg(away)));
        }
    }
    QVERIFY2(others > 0, "another tab of the selected row is in view");
}

void tst_TabStripPaint::focusMarkFollowsTheKeyboard_data() {
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("byKeyboard");
    // clang-format off
    //                                         buttons multiLine byKeyboard
    QTest::newRow("tabs, clicked")          << false << false << false;
    QTest::newRow("tabs, tabbed to")        << false << false << true;
    QTest::newRow("two rows, clicked")      << false << true  << false;
    QTest::newRow("two rows, tabbed to")    << false << true  << true;
    QTest::newRow("buttons, clicked")       << true  << false << false;
    QTest::newRow("buttons, tabbed to")     << true  << false << true;
    QTest::newRow("button rows, tabbed to") << true  << true  << true;
    // clang-format on
}

// The mark showed as a filled box after every click; the desktop shows a thin
// rectangle inside the tab, and only once the keyboard has moved the focus.
void tst_TabStripPaint::focusMarkFollowsTheKeyboard() {
    QFETCH(bool, buttons);
    QFETCH(bool, multiLine);
    QFETCH(bool, byKeyboard);
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.component->put(hosting::TabStripMember::HotTrack, hosting::Variant::boolean(false));
    f.applyStyle(multiLine, buttons, false, false, 0);
    f.strip().resize(multiLine ? QSize(300, 200) : QSize(420, 200));
    auto* before = new QWidget(&f.window);
    before->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(before, &f.strip());
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    before->setFocus();
    if (byKeyboard) {
        f.strip().clickTab(1);
        QTest::keyClick(before, Qt::Key_Tab);
    } else {
        QTest::mouseClick(&f.strip(), Qt::LeftButton, {},
                          f.strip().tabLayout().visibleTabRect(1).center());
    }
    QVERIFY(f.strip().hasFocus());
    QCOMPARE(f.strip().model().selected(), std::optional<int>(1));

    const QImage image = render(f.strip(), 1);
    const QRect tab = f.strip().tabLayout().tabRect(1);
    const QRgb highlight = f.strip().palette().color(QPalette::Highlight).rgb();
    const int marked = countOf(image, tab, highlight);
    if (!byKeyboard) {
        QCOMPARE(marked, 0);
        return;
    }
    // A one-pixel outline, clear of the label: the inside of the tab is not tinted.
    QVERIFY2(marked >= tab.width(), qPrintable(QString::number(marked)));
    QVERIFY2(marked < 2 * (tab.width() + tab.height()), qPrintable(QString::number(marked)));
    QCOMPARE(countOf(image, tab.adjusted(6, 6, -6, -6), highlight), 0);
}

// Tabs were 18 pixels high for a 16 pixel icon, which touched the border.
void tst_TabStripPaint::tabsAsTallAsATabBars() {
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    QTabBar bar;
    bar.setFont(f.strip().font());
    QPixmap icon(16, 16);
    icon.fill(Qt::blue);
    bar.addTab(QIcon(icon), QStringLiteral("Editor"));
    QCOMPARE(f.strip().tabLayout().tabRect(0).height(), bar.tabRect(0).height());
}

void tst_TabStripPaint::copiedShapeMatchesDrawing_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("selected");
    // clang-format off
    //                                     ratio  at               selected
    QTest::newRow("x1")                 << 1.0 << QPoint(5, 3)  << true;
    QTest::newRow("x1.5, whole pixels") << 1.5 << QPoint(4, 2)  << true;
    QTest::newRow("x1.5, half pixels")  << 1.5 << QPoint(5, 3)  << false;
    QTest::newRow("x2")                 << 2.0 << QPoint(7, 1)  << false;
    // clang-format on
}

// A copy must have the pixels that drawing the tab there gives, wherever the tab falls
// within a device pixel.
void tst_TabStripPaint::copiedShapeMatchesDrawing() {
    QFETCH(qreal, ratio);
    QFETCH(QPoint, at);
    QFETCH(bool, selected);
    QWidget widget;
    QStyleOptionTab option;
    option.initFrom(&widget);
    option.rect = QRect(0, 0, 81, 28);
    option.shape = QTabBar::RoundedNorth;
    option.features |= QStyleOptionTab::HasFrame;
    if (selected)
        option.state |= QStyle::State_Selected;
    const auto image = [&] {
        QImage canvas(QSize(100, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::white);
        return canvas;
    };
    QImage drawn = image(), copied = image();
    {
        QPainter painter(&drawn);
        painter.translate(at);
        widget.style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, &widget);
    }
    TabShapeCache shapes;
    for (int pass = 0; pass < 2; ++pass) { // drawn afresh, then copied
        copied = image();
        QPainter painter(&copied);
        shapes.draw(painter, widget, option, at);
    }
    // Around the tab, where neighbours overlap. Below it a selected tab's fill runs on
    // into what would be the page, which the strip clips to the border it covers.
    const QRectF around = QRectF(option.rect.translated(at)).adjusted(-2, -2, 2, 2);
    const QRect device = QRect(QPoint(int(around.left() * ratio), int(around.top() * ratio)),
                               QPoint(int(around.right() * ratio), int(around.bottom() * ratio))) &
                         drawn.rect();
    int worst = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            worst = std::max(worst, distance(drawn.pixel(x, y), copied.pixel(x, y)));
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel %1 off").arg(worst)));
}

void tst_TabStripPaint::cachedFrameAndLabelsMatchDrawing_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("at");
    for (int align = 0; align < 4; ++align)
        for (bool multiLine : {false, true})
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s %s x%.1f", edgeNames[align], multiLine ? "multi" : "single",
                              ratio)
                    << align << multiLine << ratio << QPoint(0, 0);
    // A strip that starts half way into a device pixel is drawn afresh.
    QTest::newRow("top single x1.5, half pixels") << 0 << false << 1.5 << QPoint(1, 1);
}

// The page frame and the captions are drawn once and copied later; what is copied,
// hovered or not, must be what drawing them afresh gives.
void tst_TabStripPaint::cachedFrameAndLabelsMatchDrawing() {
    QFETCH(int, align);
    QFETCH(bool, multiLine);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, at);
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.addTab(QStringLiteral("A caption far too long to fit on any of the tabs of this strip"), 2,
             QStringLiteral("LONG"));
    f.applyStyle(multiLine, false, false, false, align);
    f.strip().resize(isVertical(TabAlign(align)) ? QSize(221, 409) : QSize(409, 221));
    f.strip().clickTab(2);
    TabStripSnapshot shot = f.strip().snapshot();
    QVERIFY(shot.tabs.size() > 2);
    const auto draw = [&](PageFrameCache* frames, TabLabelCache* labels) {
        QImage image(f.strip().size() * ratio + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(f.strip().font());
        painter.translate(at);
        TabShapeCache shapes;
        TabStripPainter(painter, f.strip(), shot, shapes, frames, labels).paint();
        return image;
    };
    PageFrameCache frames;
    TabLabelCache labels;
    for (bool hovered : {false, true}) {
        shot.tabs.front().hovered = hovered;
        const QImage drawn = draw(nullptr, nullptr);
        for (int pass = 0; pass < 2; ++pass) { // drawn into the caches, then copied
            const QImage copied = draw(&frames, &labels);
            int worst = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    worst = std::max(worst, distance(drawn.pixel(x, y), copied.pixel(x, y)));
            QVERIFY2(worst <= 1, qPrintable(QStringLiteral("pass %1, hovered %2: a pixel %3 off")
                                                .arg(pass)
                                                .arg(hovered)
                                                .arg(worst)));
        }
    }
}

void tst_TabStripPaint::frameCopiedIntoAPaintRegion_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("x1") << 1.0;
    QTest::newRow("x1.5") << 1.5;
    QTest::newRow("x2") << 2.0;
}

// A window paints the strip less the panels over it: a region of several rectangles,
// into which the cached frame is copied one rectangle at a time. Every pixel of the
// region must be what painting the whole strip gives, and nothing outside it painted.
void tst_TabStripPaint::frameCopiedIntoAPaintRegion() {
    QFETCH(qreal, ratio);
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.strip().resize(409, 221);
    const QImage whole = render(f.strip(), ratio);
    const QRegion region =
        QRegion(0, 0, 409, 70) + QRegion(0, 70, 60, 151) + QRegion(300, 150, 109, 71);
    QImage parts(whole.size(), QImage::Format_ARGB32_Premultiplied);
    parts.setDevicePixelRatio(ratio);
    const QRgb untouched = qRgb(255, 0, 255);
    parts.fill(untouched);
    f.strip().render(&parts, QPoint(), region);
    const QRegion inside = QTransform::fromScale(ratio, ratio).map(region);
    int wrong = 0, outside = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            if (inside.contains(QPoint(x, y)))
                wrong += parts.pixel(x, y) != whole.pixel(x, y);
            else
                outside += parts.pixel(x, y) != untouched;
        }
    QCOMPARE(wrong, 0);
    QCOMPARE(outside, 0);
}

namespace {

// Qt names the threads of its pools so.
int pooledThreads() {
    int n = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        n += name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)";
    }
    return n;
}

} // namespace

// Qt's raster engine hands some tall fills and copies to its thread pool; the first
// paint of the tester then waited for the pool's threads to start. The frame is drawn
// and copied, whole and into a region of several rectangles, with no thread started.
void tst_TabStripPaint::framePaintedOnThisThread() {
    TabStripFixture f;
    f.attachImages();
    f.addTesterTabs();
    f.strip().resize(517, 389);
    // No pool thread is left over from the cases before.
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(pooledThreads(), 0);
    render(f.strip(), 1.0);
    QImage parts(f.strip().size(), QImage::Format_ARGB32_Premultiplied);
    parts.fill(Qt::white);
    f.strip().render(&parts, QPoint(), QRegion(0, 0, 517, 60) + QRegion(0, 60, 40, 329));
    QCOMPARE(pooledThreads(), 0);
}

QTEST_MAIN(tst_TabStripPaint)
#include "tst_tab_strip_paint.moc"
