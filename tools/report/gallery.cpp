/*
 * Draws each combination of four edges, six styles and three scales, 72 rows in all, and writes
 * four pictures for each row and a JSON index. writeGallery runs the loops: drawStrip hosts a live
 * strip from either registry and puts it into a fixed state, drawQTabWidget puts Qt's widget into
 * a similar one, and difference compares the two strips pixel by pixel. The first failure ends the
 * run.
 */
#include "tools/report/gallery.h"

#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "tools/report/hosted_strip.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <cstdio>

namespace report {

namespace {

// The name goes into the index and, with hyphens for spaces, into the file names. The style's edge
// is overwritten for each row.
struct NamedStyle {
    const char* name;
    StripStyle style;
};

// Each style a person can ask for in the tester, one at a time; the flat styles come
// with the buttons they need.
const NamedStyle styles[] = {
    {"tabs", {}},
    {"multi-line", {true, false, false, false, false, 0}},
    {"buttons", {false, true, false, false, false, 0}},
    {"flat buttons", {false, true, true, false, false, 0}},
    {"flat separators", {false, true, false, true, false, 0}},
    {"hot track", {false, false, false, false, true, 0}},
};
// This table and the positions below are both indexed by the align value: 0 top, 1 left, 2 bottom,
// 3 right. Their orders must stay in step.
const char* const edges[] = {"top", "left", "bottom", "right"};
const QTabWidget::TabPosition positions[] = {QTabWidget::North, QTabWidget::West, QTabWidget::South,
                                             QTabWidget::East};
const qreal scales[] = {1.0, 1.5, 2.0};

// Left and right strips get a tall area and the others a wide one. All drawings for an edge share
// this size, so their pixels can be compared.
QSize sizeFor(int align) {
    return align == 1 || align == 3 ? QSize(260, 300) : QSize(409, 221);
}

// The image is sized in device pixels, rounded up: 409 by 221 at 1.5 gives 614 by 332. Setting the
// ratio before rendering lets the widget paint in its own units.
QImage picture(QWidget& widget, qreal ratio) {
    QImage image(
        QSize(int(std::ceil(widget.width() * ratio)), int(std::ceil(widget.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, so it is filled before the widget paints over it.
    image.fill(widget.palette().window().color());
    widget.render(&image);
    return image;
}

// The strip's picture washed out, with every pixel that differs from ours in red.
QImage difference(const QImage& a, const QImage& b, double* share) {
    // The result covers both images. A pixel that lies in only one of them counts as differing,
    // even if it is white.
    const QSize size = a.size().expandedTo(b.size());
    QImage out(size, QImage::Format_ARGB32);
    out.fill(Qt::white);
    qint64 differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool inA = x < a.width() && y < a.height();
            const bool inB = x < b.width() && y < b.height();
            const QRgb pa = inA ? a.pixel(x, y) : qRgb(255, 255, 255);
            const QRgb pb = inB ? b.pixel(x, y) : qRgb(255, 255, 255);
            if (inA != inB || pa != pb) {
                ++differing;
                out.setPixel(x, y, qRgb(220, 0, 0));
            } else {
                // Squeezes the grey range into 200 to 255, so black becomes 200, white stays 255,
                // and the red marks stand out.
                const int grey = 200 + qGray(pa) * 55 / 255;
                out.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    *share = size.isEmpty() ? 0.0 : double(differing) / (double(size.width()) * size.height());
    return out;
}

// A strip may not keep every setting, so the style it reports afterwards travels with its picture.
struct Drawn {
    QImage image;
    StripStyle readBack;
};

Drawn drawStrip(const rt::ComponentRegistry& registry, const QString& progId,
                const StripStyle& style, qreal ratio) {
    HostedStrip hosted(registry, progId);
    hosted.addTesterTabs();
    Drawn drawn;
    drawn.readBack = hosted.applyStyle(style);
    hosted.widget()->resize(sizeFor(style.align));
    // Lets the resize take effect before the tabs are located; otherwise the centres could belong
    // to the old layout.
    QCoreApplication::processEvents();
    const QList<QPoint> centres = hosted.tabCentres(6);
    // Selects the third tab, the one that drawQTabWidget makes current.
    if (centres.size() > 2)
        hosted.clickAt(centres[2]);
    // Hot tracking shows only under the pointer, so the pointer is moved to the fourth tab, which
    // is not the selected one.
    if (style.hotTrack && centres.size() > 3)
        QTest::mouseMove(hosted.widget(), centres[3]);
    QCoreApplication::processEvents();
    drawn.image = picture(*hosted.widget(), ratio);
    return drawn;
}

QImage drawQTabWidget(const QFont& font, const QList<QImage>& pictures, int align, qreal ratio) {
    QTabWidget tabs;
    tabs.setTabPosition(positions[align]);
    tabs.setIconSize(QSize(16, 16));
    tabs.setFont(font);
    const QStringList captions = {"Editor",  "Editor Format", "General",
                                  "Docking", "Environment",   "Advanced"};
    // The tab widget takes ownership of each page. A tab without a matching picture gets an empty
    // icon.
    for (int i = 0; i < captions.size(); ++i)
        tabs.addTab(new QWidget,
                    i < pictures.size() ? QIcon(QPixmap::fromImage(pictures[i])) : QIcon(),
                    captions[i]);
    tabs.setCurrentIndex(2);
    tabs.resize(sizeFor(align));
    tabs.show();
    (void)QTest::qWaitForWindowExposed(&tabs);
    return picture(tabs, ratio);
}

// The left edge, "flat buttons", scale 1.5 and "diff" give left-flat-buttons-x1.5-diff.png; scale
// 2.0 is written as x2.
QString fileName(const char* edge, const char* style, qreal scale, const char* what) {
    return QStringLiteral("%1-%2-x%3-%4.png")
        .arg(QLatin1String(edge), QString::fromLatin1(style).replace(' ', '-'))
        .arg(scale)
        .arg(QLatin1String(what));
}

QJsonArray asJson(const QStringList& list) {
    QJsonArray array;
    for (const QString& s : list)
        array.append(s);
    return array;
}

} // namespace

int writeGallery(const rt::ComponentRegistry& theirs, const rt::ComponentRegistry& ours,
                 const QString& progId, const QString& folder, QString* error) {
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create ") + folder;
        return -1;
    }
    const QString ourId = QString::fromLatin1(components::TabStripProgId);
    QJsonArray rows;
    // A RuntimeError from a strip or a picture that cannot be saved ends the whole run with -1.
    // Pictures already written stay, but the index is not written.
    try {
        for (int align = 0; align < 4; ++align) {
            std::fprintf(stderr, "  gallery: %s edge\n", edges[align]);
            for (const NamedStyle& named : styles) {
                StripStyle style = named.style;
                style.align = align;
                for (qreal scale : scales) {
                    const Drawn author = drawStrip(theirs, progId, style, scale);
                    const Drawn reference = drawStrip(ours, ourId, style, scale);
                    QFont font;
                    QList<QImage> pictures;
                    {
                        // A short-lived strip of ours supplies the font and tab pictures, so Qt's
                        // widget is drawn with the same ones.
                        HostedStrip probe(ours, ourId);
                        font = probe.widget()->font();
                        pictures = probe.pictures();
                    }
                    const QImage qt = drawQTabWidget(font, pictures, align, scale);
                    double share = 0;
                    const QImage diff = difference(author.image, reference.image, &share);
                    QJsonObject row;
                    row.insert("edge", QLatin1String(edges[align]));
                    row.insert("style", QLatin1String(named.name));
                    row.insert("scale", scale);
                    // The table refers to the images without copying them, and its keys serve both
                    // as JSON fields and as file name endings.
                    const struct {
                        const char* key;
                        const QImage& image;
                    } files[] = {{"author", author.image},
                                 {"ours", reference.image},
                                 {"qt", qt},
                                 {"diff", diff}};
                    for (const auto& f : files) {
                        const QString name = fileName(edges[align], named.name, scale, f.key);
                        if (!f.image.save(folder + QLatin1Char('/') + name, "PNG"))
                            throw hosting::RuntimeError(QStringLiteral("cannot write ") + name);
                        row.insert(QLatin1String(f.key), name);
                    }
                    row.insert("differing", share);
                    // Compares what each strip reported with what was asked, so a visual
                    // difference can be traced to a setting that was not kept.
                    row.insert("declined", asJson(author.readBack.differencesFrom(style)));
                    row.insert("oursDeclined", asJson(reference.readBack.differencesFrom(style)));
                    rows.append(row);
                }
            }
        }
    } catch (const hosting::RuntimeError& e) {
        *error = e.description();
        return -1;
    }
    // QSaveFile puts the file in place only on commit(), so a failed write leaves no half-written
    // index.
    QSaveFile out(folder + QStringLiteral("/gallery.json"));
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(rows).toJson()) < 0 ||
        !out.commit()) {
        *error = QStringLiteral("cannot write gallery.json");
        return -1;
    }
    return int(rows.size());
}

} // namespace report
