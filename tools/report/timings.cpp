/*
 * Measures how long tab strips take for everyday operations as their number of tabs grows.
 * timeStrips walks three strips, each behind the Subject interface, so that the same loop drives a
 * registered component and a plain QTabBar. For every count it tries, it builds a fresh subject,
 * times the filling, then runs rounds of add, remove, click, hover and resize through timed and
 * keeps the median of each. The filling times decide whether the next count is tried, and the
 * medians whether the strip goes on at all. The work needs a running QApplication, because windows
 * are shown and events processed.
 */
#include "tools/report/timings.h"

#include "components/tab_strip.h"
#include "hosting/tab_strip_contract.h"
#include "tools/report/hosted_strip.h"

#include <QElapsedTimer>
#include <QTabBar>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace report {

namespace {

namespace Id = hosting::TabStripMember;

constexpr int Repetitions = 5;
constexpr double GiveUpAfter = 1.0;   // seconds for one operation
constexpr double BuildBudget = 180.0; // seconds to fill a strip with its tabs

// What the timing loop needs of a strip, through the contract or Qt's own API.
struct Subject {
    // Virtual because the loop owns its subjects through unique_ptr<Subject> and destroys them
    // through that type.
    virtual ~Subject() = default;
    virtual QWidget* widget() = 0;
    virtual void build(int count) = 0;
    virtual void add(int serial) = 0;
    virtual void removeFirst() = 0;
    virtual QList<QPoint> centres() = 0;
};

struct ContractSubject final : Subject {
    ContractSubject(const rt::ComponentRegistry& registry, const QString& progId)
        : hosted(registry, progId) {}
    QWidget* widget() override { return hosted.widget(); }
    // The window is hidden while the tabs go in, so no painting falls between two adds. Showing it
    // and waiting for its exposure belong to the filling time the caller takes.
    void build(int count) override {
        hosted.host().hide();
        for (int i = 1; i <= count; ++i)
            hosted.addTab(QStringLiteral("Tab ") + QString::number(i), i % 6,
                          QStringLiteral("K") + QString::number(i), i);
        hosted.host().show();
        (void)QTest::qWaitForWindowExposed(&hosted.host());
    }
    // The A prefix keeps these keys apart from the K keys of build, and the caller's rising serial
    // keeps them apart from each other.
    void add(int serial) override {
        hosted.addTab(QStringLiteral("Added"), serial % 6,
                      QStringLiteral("A") + QString::number(serial), serial);
    }
    // The contract removes by key here, so the time measured includes the lookup of that key.
    void removeFirst() override {
        const QString key = hosted.tabKey(1);
        hosted.strip().call(Id::RemoveTab, {hosting::Variant::text(key)});
    }
    QList<QPoint> centres() override { return hosted.tabCentres(2); }
    HostedStrip hosted;
};

// Mirrors the contract strip with Qt's own widget: same captions, six icons used in the same
// rotation, and the same hiding during build.
struct QTabBarSubject final : Subject {
    QTabBarSubject() {
        host.resize(480, 360);
        bar = new QTabBar(&host);
        bar->setGeometry(8, 8, 409, 221);
        bar->setUsesScrollButtons(true);
        bar->setIconSize(QSize(16, 16));
        // Hues 0, 60 and so on up to 300 give six distinct icons.
        for (int i = 0; i < 6; ++i) {
            QPixmap pixmap(16, 16);
            pixmap.fill(QColor::fromHsv(i * 60, 200, 160));
            icons[i] = QIcon(pixmap);
        }
        // The window's first showing happens in the constructor, before the caller starts the
        // filling clock.
        host.show();
        (void)QTest::qWaitForWindowExposed(&host);
    }
    QWidget* widget() override { return bar; }
    void build(int count) override {
        host.hide();
        // Counting from 1 gives Tab 1 icon 1 and Tab 6 icon 0, as in ContractSubject.
        for (int i = 1; i <= count; ++i)
            bar->addTab(icons[i % 6], QStringLiteral("Tab ") + QString::number(i));
        host.show();
        (void)QTest::qWaitForWindowExposed(&host);
    }
    void add(int serial) override { bar->addTab(icons[serial % 6], QStringLiteral("Added")); }
    void removeFirst() override { bar->removeTab(0); }
    QList<QPoint> centres() override {
        QList<QPoint> points;
        // Tabs whose centre lies outside the bar, for example scrolled out of it, are skipped,
        // since a click there would not reach them.
        for (int i = 0; i < bar->count() && points.size() < 2; ++i)
            if (bar->rect().contains(bar->tabRect(i).center()))
                points << bar->tabRect(i).center();
        return points;
    }
    QWidget host;
    // Owned by host as its child widget, which deletes it.
    QTabBar* bar = nullptr;
    QIcon icons[6];
};

// Sorts its own copy, so the samples keep their order. Five values give the third smallest, an
// even number the upper of the middle two, none gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The operation and the event loop's turn that lays out and paints after it.
double timed(const std::function<void()>& operation) {
    QElapsedTimer clock;
    clock.start();
    operation();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e9;
}

void clickAt(QWidget* strip, const QPoint& point) {
    // QTest delivers the click straight to the widget it is given, so the child under the point
    // has to be found first and the point turned into that child's coordinates. Without a child
    // there, the strip itself is clicked.
    QWidget* target = strip->childAt(point);
    if (!target)
        target = strip;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(strip, point));
}

} // namespace

QList<Timing> timeStrips(const rt::ComponentRegistry& theirs, const rt::ComponentRegistry& ours,
                         const QString& progId, const QList<int>& counts) {
    const QString ourId = QString::fromLatin1(components::TabStripProgId);
    // A factory rather than a subject, so that each count starts with a fresh strip. The lambdas
    // hold references to this call's arguments and must not outlive it.
    struct Named {
        QString name;
        std::function<std::unique_ptr<Subject>()> make;
    };
    const std::vector<Named> strips = {
        {progId, [&] { return std::make_unique<ContractSubject>(theirs, progId); }},
        {QStringLiteral("ours (") + ourId + QLatin1Char(')'),
         [&] { return std::make_unique<ContractSubject>(ours, ourId); }},
        {QStringLiteral("QTabBar"), [] { return std::make_unique<QTabBarSubject>(); }},
    };
    QList<Timing> timings;
    for (const Named& named : strips) {
        double lastBuild = 0, previousBuild = 0;
        int lastCount = 0, previousCount = 0;
        for (int count : counts) {
            // A count whose filling would take longer than the budget is not tried. The
            // estimate follows the growth of the last two fillings, and is at least
            // linear: a strip that lays every tab out on each add grows quadratically.
            double growth = 1;
            // The exponent needs two earlier fillings, and one of 0.05 s or less is too short to
            // give a usable ratio. With 100 tabs in 0.5 s and 200 in 2 s it is log 4 / log 2 = 2.
            if (previousCount > 0 && previousBuild > 0.05)
                growth = std::max(1.0, std::log(lastBuild / previousBuild) /
                                           std::log(double(lastCount) / previousCount));
            // Going on from 200 tabs in 2 s with growth 2, 400 tabs are expected to take 8 s and
            // are tried; 2000 would take 200 s and end this strip. The first count has no estimate
            // and is always tried.
            if (lastCount > 0 &&
                lastBuild * std::pow(double(count) / lastCount, growth) > BuildBudget) {
                std::fprintf(stderr, "  timings: %s stops at %d tabs (filling them took %.1f s)\n",
                             qPrintable(named.name), lastCount, lastBuild);
                break;
            }
            std::fprintf(stderr, "  timings: %s, %d tabs\n", qPrintable(named.name), count);
            std::unique_ptr<Subject> subject = named.make();
            QElapsedTimer filling;
            filling.start();
            subject->build(count);
            previousBuild = lastBuild;
            previousCount = lastCount;
            lastBuild = double(filling.nsecsElapsed()) / 1e9;
            lastCount = count;
            // Work still queued from the filling is done here, so that it is not charged to the
            // first add.
            QCoreApplication::processEvents();
            int serial = 0;
            std::vector<double> add, remove, select, hover, layout;
            // Read once, outside the clocks, and reused as fixed points in every round.
            const QList<QPoint> centres = subject->centres();
            QWidget* strip = subject->widget();
            const QSize size = strip->size();
            // Each round adds one tab and removes one, so select, hover and layout run at the
            // count being reported.
            for (int r = 0; r < Repetitions; ++r) {
                add.push_back(timed([&] { subject->add(++serial); }));
                remove.push_back(timed([&] { subject->removeFirst(); }));
                if (!centres.isEmpty()) {
                    // With two centres, round 0 clicks the first and hovers over the second, and
                    // round 1 does the reverse, so neither repeats its previous point.
                    const QPoint at = centres[r % centres.size()];
                    select.push_back(timed([&] { clickAt(strip, at); }));
                    const QPoint over = centres[(r + 1) % centres.size()];
                    hover.push_back(timed([&] { QTest::mouseMove(strip, over); }));
                }
                layout.push_back(timed([&] {
                    // The width switches between full and one pixel less, so from the second round
                    // on each resize is a real change. repaint then paints at once instead of
                    // waiting for the event loop.
                    strip->resize(size - QSize(r % 2, 0));
                    strip->repaint();
                }));
            }
            // Holds references to the sample vectors, so it is set up only after the rounds have
            // filled them.
            const struct {
                const char* name;
                const std::vector<double>& values;
            } results[] = {{"add", add},
                           {"remove", remove},
                           {"select", select},
                           {"hover", hover},
                           {"layout + paint", layout}};
            double slowest = 0;
            for (const auto& result : results) {
                // A strip that reported no centres has no select or hover samples and gets no row
                // for them, rather than a time of 0.
                if (result.values.empty())
                    continue;
                const double m = median(result.values);
                slowest = std::max(slowest, m);
                timings.push_back({named.name, QString::fromLatin1(result.name), count, m});
            }
            // Judged by medians, so one slow round does not end the strip. The rows of this count
            // are already stored and stay in the result.
            if (slowest > GiveUpAfter) {
                std::fprintf(stderr, "  timings: %s stops at %d tabs (%.1f s for one operation)\n",
                             qPrintable(named.name), count, slowest);
                break;
            }
        }
    }
    return timings;
}

} // namespace report
