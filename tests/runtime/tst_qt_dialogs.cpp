#include "runtime/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the action on the box once it is open, as a person at the keyboard would. A box
// the action left open, because a check in it failed, is closed so the test goes on.
void whenOpen(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        action(box);
        if (auto* dialog = qobject_cast<QDialog*>(box); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
}

struct Seen {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    QString defaultButton;
    int icon = -1;
};

} // namespace

// The Qt boxes, driven by keys: buttons and answers by flags, titles, plain text.
class tst_QtDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void messageBox_data();
    void messageBox();
    void messageBoxAwkwardTexts_data();
    void messageBoxAwkwardTexts();
    void inputBox_data();
    void inputBox();

private:
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<rt::QtDialogs> dialogs_;
};

void tst_QtDialogs::init() {
    window_ = std::make_unique<QWidget>();
    window_->show();
    dialogs_ = std::make_unique<rt::QtDialogs>(window_.get(), QStringLiteral("Application Title"));
}

void tst_QtDialogs::cleanup() {
    dialogs_.reset();
    window_.reset();
}

void tst_QtDialogs::messageBox_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("answer");
    const QStringList ok{"messageButtonOk"};
    const QStringList yesNo{"messageButtonYes", "messageButtonNo"};
    const QStringList yesNoCancel{"messageButtonYes", "messageButtonNo", "messageButtonCancel"};
    const QStringList abortRetryIgnore{"messageButtonAbort", "messageButtonRetry",
                                       "messageButtonIgnore"};
    QTest::newRow("warning OK, Enter")
        << 48 << int(Qt::Key_Return) << ok << "messageButtonOk" << int(QMessageBox::Warning) << 1;
    QTest::newRow("critical OK, Escape")
        << 16 << int(Qt::Key_Escape) << ok << "messageButtonOk" << int(QMessageBox::Critical) << 1;
    QTest::newRow("question Yes/No, Enter")
        << 36 << int(Qt::Key_Return) << yesNo << "messageButtonYes" << int(QMessageBox::Question)
        << 6;
    QTest::newRow("Yes/No, second default") << 4 + 256 << int(Qt::Key_Return) << yesNo
                                            << "messageButtonNo" << int(QMessageBox::NoIcon) << 7;
    QTest::newRow("Yes/No/Cancel, Escape")
        << 3 + 64 << int(Qt::Key_Escape) << yesNoCancel << "messageButtonYes"
        << int(QMessageBox::Information) << 2;
    QTest::newRow("Yes/No/Cancel, third default")
        << 3 + 512 << int(Qt::Key_Return) << yesNoCancel << "messageButtonCancel"
        << int(QMessageBox::NoIcon) << 2;
    QTest::newRow("OK/Cancel, second default")
        << 1 + 256 << int(Qt::Key_Return) << QStringList{"messageButtonOk", "messageButtonCancel"}
        << "messageButtonCancel" << int(QMessageBox::NoIcon) << 2;
    QTest::newRow("Retry/Cancel, Enter")
        << 5 << int(Qt::Key_Return) << QStringList{"messageButtonRetry", "messageButtonCancel"}
        << "messageButtonRetry" << int(QMessageBox::NoIcon) << 4;
    QTest::newRow("Abort/Retry/Ignore, third default")
        << 2 + 512 << int(Qt::Key_Return) << abortRetryIgnore << "messageButtonIgnore"
        << int(QMessageBox::NoIcon) << 5;
    // A default button past the last falls back to the first.
    QTest::newRow("OK with third default")
        << 512 << int(Qt::Key_Return) << ok << "messageButtonOk" << int(QMessageBox::NoIcon) << 1;
    QTest::newRow("Abort/Retry/Ignore, Enter")
        << 2 << int(Qt::Key_Return) << abortRetryIgnore << "messageButtonAbort"
        << int(QMessageBox::NoIcon) << 3;
}

void tst_QtDialogs::messageBox() {
    QFETCH(int, flags);
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(int, icon);
    QFETCH(int, answer);
    Seen seen;
    whenOpen([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("messageBox"));
        QCOMPARE(box->parentWidget(), window_.get());
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->objectName() : QString();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->objectName();
        QTest::keyClick(box, Qt::Key(key));
    });
    const int result = dialogs_->messageBox(QStringLiteral("<b>Are you sure?</b>"), flags);
    QCOMPARE(result, answer);
    QCOMPARE(seen.title, QStringLiteral("Application Title"));
    QCOMPARE(seen.text, QStringLiteral("<b>Are you sure?</b>"));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, icon);
    seen.buttons.sort();
    buttons.sort();
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.defaultButton, defaultButton);
}

void tst_QtDialogs::messageBoxAwkwardTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<h1>Big</h1> &amp; <a href='x'>link</a>";
    QTest::newRow("embedded NUL") << QString(QStringLiteral("before")) + QChar(0) +
                                         QStringLiteral("after");
    QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('W'));
    QTest::newRow("empty") << QString();
}

void tst_QtDialogs::messageBoxAwkwardTexts() {
    QFETCH(QString, text);
    QString shown;
    whenOpen([&](QWidget* box) {
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        shown = label->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QCOMPARE(dialogs_->messageBox(text, 0), 1);
    QCOMPARE(shown, text);
}

void tst_QtDialogs::inputBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK keeps the default") << "" << int(Qt::Key_Return) << "<i>3</i>";
    // The default is selected, so typing replaces it.
    QTest::newRow("typing replaces") << "EDITOR" << int(Qt::Key_Return) << "EDITOR";
    QTest::newRow("Escape gives nothing") << "2" << int(Qt::Key_Escape) << "";
}

void tst_QtDialogs::inputBox() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, answer);
    Seen seen;
    whenOpen([&](QWidget* box) {
        QCOMPARE(box->objectName(), QStringLiteral("inputBox"));
        QCOMPARE(box->parentWidget(), window_.get());
        seen.title = box->windowTitle();
        const auto* prompt = box->findChild<QLabel*>(QStringLiteral("inputPrompt"));
        auto* text = box->findChild<QLineEdit*>(QStringLiteral("inputText"));
        QVERIFY(prompt && text);
        seen.text = prompt->text();
        seen.format = prompt->textFormat();
        QCOMPARE(text->selectedText(), text->text());
        if (!typed.isEmpty())
            QTest::keyClicks(text, typed);
        QTest::keyClick(text, Qt::Key(key));
    });
    const QString result =
        dialogs_->inputBox(QStringLiteral("Which <b>tab</b>?"), QStringLiteral("<i>3</i>"));
    QCOMPARE(result, answer);
    QCOMPARE(seen.title, QStringLiteral("Application Title"));
    QCOMPARE(seen.text, QStringLiteral("Which <b>tab</b>?"));
    QCOMPARE(seen.format, Qt::PlainText);
}

QTEST_MAIN(tst_QtDialogs)
#include "tst_qt_dialogs.moc"
