// The packed store behind the event log.
#include "runtime/line_store.h"
#include "tests/support/heap_counter.h"

#include <QtTest>

class tst_LineStore : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void costPerLineBeyondText();
};

void tst_LineStore::roundTrip_data() {
    QTest::addColumn<QStringList>("lines");
    const QString nul = QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("empty lines between") << QStringList({"", "Tab_Click:1", "", ""});
    QTest::newRow("embedded NUL") << QStringList({nul, "after"});
    QTest::newRow("surrogate pairs and right-to-left")
        << QStringList({QString::fromUtf8("😀 tab"), QString::fromUtf8("שלום")});
    // Around the chunk size: a line that no longer fits starts a new chunk, one longer
    // than a chunk gets its own, and the lines after it go on normally.
    QTest::newRow("chunk boundaries")
        << QStringList({QString(32760, 'a'), QString(10, 'b'), QString(40000, 'c'), "d",
                        QString(32768, 'e'), "f"});
}

void tst_LineStore::roundTrip() {
    QFETCH(QStringList, lines);
    rt::LineStore store;
    for (const QString& line : lines)
        store.append(line);
    QCOMPARE(store.size(), std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(store.at(std::size_t(i)), lines[i]);
}

void tst_LineStore::costPerLineBeyondText() {
    const QString line = QStringLiteral(
        "Tab_Click:2  (Text: 'Editor Format', Image: 1, Key: FORMAT, ItemData: 2000)");
    constexpr std::size_t lines = 300000;
    const std::size_t before = testing::heapBytesInUse();
    rt::LineStore store;
    for (std::size_t i = 0; i < lines; ++i)
        store.append(line);
    const std::size_t held = testing::heapBytesInUse() - before;
    const std::size_t text = lines * std::size_t(line.size()) * sizeof(char16_t);
    // The text itself is held too: a count that missed the store would pass anything.
    QVERIFY2(held >= text,
             qPrintable(QStringLiteral("%1 bytes held for %2 of text").arg(held).arg(text)));
    const double beyond = double(held - text) / lines;
    QVERIFY2(beyond <= 64, qPrintable(QString::number(beyond)));
}

QTEST_GUILESS_MAIN(tst_LineStore)
#include "tst_line_store.moc"
