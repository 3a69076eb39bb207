#include "runtime/form.h"
#include "tests/runtime/sample_form.h"
#include "tests/support/recording_component.h"

#include <QApplication>
#include <QTest>

// The keyboard: the tab order over containers, the first focus and the access keys.
class tst_FormFocus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabWalk_data();
    void tabWalk();
    void firstFocusSkipsHiddenStops();
    void accessKeys_data();
    void accessKeys();

private:
    void showActive();
    QString focused() const;
    void showCommands();

    rt::ComponentRegistry registry_;
    std::unique_ptr<rt::Form> form_;
    int clicks_ = 0;
};

void tst_FormFocus::init() {
    testing::registerFake(registry_);
    form_ = rt::Form::create(testing::sampleForm(), registry_,
                             std::make_unique<testing::ScriptedDialogs>());
    clicks_ = 0;
    for (const char* name : {"cmdRemove", "cmdAdd", "cmdRun"})
        form_->control<rt::CommandButton>(QLatin1String(name)).onClick([this] { ++clicks_; });
    for (const char* name : {"chkFirst", "chkFine"})
        form_->control<rt::CheckBox>(QLatin1String(name)).onClick([this] { ++clicks_; });
}

void tst_FormFocus::cleanup() {
    form_.reset();
}

void tst_FormFocus::showActive() {
    form_->show();
    form_->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_->window()));
}

QString tst_FormFocus::focused() const {
    const QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

void tst_FormFocus::showCommands() {
    form_->control("picCommands").setVisible(true);
    form_->control("picLog").setVisible(false);
}

void tst_FormFocus::tabWalk_data() {
    QTest::addColumn<bool>("commandsShown");
    QTest::addColumn<QStringList>("expected");
    // The list comes round to its start: the walk is a ring.
    QTest::newRow("log panel shown")
        << false << QStringList{"picLog", "lstLog", "hostFake", "picLog"};
    // The disabled box, the label and the frame are passed over; the order is the
    // tab index, not the place on the screen.
    QTest::newRow("command panel shown")
        << true << QStringList{"picCommands", "cmdRemove", "cmdAdd",   "chkFine",    "chkFirst",
                               "cboChoice",   "cmdRun",    "hostFake", "picCommands"};
}

void tst_FormFocus::tabWalk() {
    QFETCH(bool, commandsShown);
    QFETCH(QStringList, expected);
    if (commandsShown)
        showCommands();
    showActive();
    form_->control(expected.first()).widget()->setFocus(Qt::OtherFocusReason);

    QStringList walked{focused()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focused();
    }
    QCOMPARE(walked, expected);

    // Backwards walks the same ring the other way.
    QStringList back{focused()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << focused();
    }
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, expected);
}

void tst_FormFocus::firstFocusSkipsHiddenStops() {
    // With the log panel hidden the first stop that can take the focus is the command
    // panel, whose tab index comes after the hidden panel and its list.
    form_->control("picLog").setVisible(false);
    form_->control("picCommands").setVisible(true);
    showActive();
    QCOMPARE(focused(), QStringLiteral("picCommands"));
}

void tst_FormFocus::accessKeys_data() {
    QTest::addColumn<bool>("commandsShown");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("focusAfterEach");
    QTest::addColumn<int>("clicks");

    // Qt clicks the owner of a key used once without moving the focus to it.
    QTest::newRow("single key clicks") << true << "A" << QStringList{"picCommands"} << 1;
    // A key used twice only moves the focus, first to one and then to the other.
    QTest::newRow("R cycles") << true << "RRR" << QStringList{"cmdRemove", "cmdRun", "cmdRemove"}
                              << 0;
    QTest::newRow("F cycles") << true << "FFF" << QStringList{"chkFine", "chkFirst", "chkFine"}
                              << 0;
    // The frame never takes the focus: its key hands it to the first stop inside.
    QTest::newRow("frame key") << true << "O" << QStringList{"chkFine"} << 0;
    QTest::newRow("disabled box has no key") << true << "G" << QStringList{"picCommands"} << 0;
    // Nothing in a hidden panel answers its key.
    QTest::newRow("hidden panel") << false << "ARO" << QStringList{"picLog", "picLog", "picLog"}
                                  << 0;
}

void tst_FormFocus::accessKeys() {
    QFETCH(bool, commandsShown);
    QFETCH(QString, keys);
    QFETCH(QStringList, focusAfterEach);
    QFETCH(int, clicks);
    if (commandsShown)
        showCommands();
    showActive();

    QStringList seen;
    for (QChar key : keys) {
        QTest::keyClick(form_->window(), key.toLower().toLatin1(), Qt::AltModifier);
        seen << focused();
    }
    QCOMPARE(seen, focusAfterEach);
    // A click is animated: let it run out before counting.
    QTRY_COMPARE(clicks_, clicks);
    QCOMPARE(form_->control<rt::CheckBox>("chkFine").value(), 0);
}

QTEST_MAIN(tst_FormFocus)
#include "tst_form_focus.moc"
