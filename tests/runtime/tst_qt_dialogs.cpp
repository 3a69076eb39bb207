/*
 * Drives the modal boxes of rt::QtDialogs from inside their own event loops and checks what they
 * show and what they answer. A test first queues an action through whenOpen and then makes the
 * blocking messageBox or inputBox call; the action runs while that call waits, notes what it sees
 * in locals of the test and ends the box. Once the call returns, the test compares the answer and
 * the notes. init and cleanup give each run its own window and dialogs object, so no box or font
 * carries over from one to the next.
 */
#include "runtime/qt_dialogs.h"

#include "runtime/dialogs.h"
#include "tests/support/box_exits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

using testing::leave;
using testing::press;
using testing::WayOut;

// Runs the action on the box once it is open, as a person at the keyboard would. A box
// the action left open, because a check in it failed, is closed so the test goes on.
void whenOpen(std::function<void(QDialog*)> action) {
    // A zero timer fires when an event loop next runs, which is the box's own loop while the
    // caller is blocked in it. The action therefore has to be queued before the call that opens
    // the box. Actions may capture the test's locals by reference, since that call keeps them
    // alive.
    QTimer::singleShot(0, [action] {
        // The cast gives null both when no modal widget is open and when the open one is not a
        // QDialog, so the check below covers both.
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        action(box);
        if (box->isVisible())
            box->done(QDialog::Rejected);
    });
}

// What a box showed, copied out while it was open, so that the comparisons after the call need
// none of its widgets.
struct Seen {
    QString title;
    QString text;
    // Stays AutoText when no message label is found, which then fails the comparison with
    // PlainText.
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    QString defaultButton;
    // The accessible name of the icon's label, such as "Warning"; empty when the box has no such
    // label.
    QString icon;
};

// Finds the parts by object name. A part that is missing or renamed raises no failure here; its
// field keeps the initial value and the test's comparison catches it.
Seen seenIn(QDialog* box) {
    Seen seen;
    seen.title = box->windowTitle();
    if (const auto* text = box->findChild<QLabel*>(QStringLiteral("messageText"))) {
        seen.text = text->text();
        seen.format = text->textFormat();
    }
    if (const auto* icon = box->findChild<QLabel*>(QStringLiteral("messageIcon")))
        seen.icon = icon->accessibleName();
    for (const QPushButton* button : box->findChildren<QPushButton*>()) {
        seen.buttons << button->objectName();
        if (button->isDefault())
            seen.defaultButton = button->objectName();
    }
    // The search follows the widget tree, not the layout, so the names are sorted to match the
    // expected lists. These tests therefore say nothing about the order of the buttons on the
    // screen.
    seen.buttons.sort();
    return seen;
}

} // namespace

// The Qt boxes, driven by keys: buttons and answers by flags, titles, plain text, the
// window's font, and the answer of a box that ends without a button.
class tst_QtDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void messageBox_data();
    void messageBox();
    void closedWithoutAButton_data();
    void closedWithoutAButton();
    void messageBoxAwkwardTexts_data();
    void messageBoxAwkwardTexts();
    void longMessagesWrapInside_data();
    void longMessagesWrapInside();
    void boxesUseTheWindowsFont();
    void iconDrawnAtTheScreensRatio();
    void inputBox_data();
    void inputBox();
    void inputBoxKeepsLongAnswers_data();
    void inputBoxKeepsLongAnswers();

private:
    // Declared before dialogs_, so that it is destroyed after it even if cleanup did not run.
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<rt::QtDialogs> dialogs_;
};

// QtTest runs this before each data row too, not just once for each test function. The font is set
// before any box opens, and boxesUseTheWindowsFont reads it back from the window.
void tst_QtDialogs::init() {
    window_ = std::make_unique<QWidget>();
    window_->setFont(QFont(QStringLiteral("DejaVu Serif"), 11));
    window_->show();
    dialogs_ = std::make_unique<rt::QtDialogs>(window_.get(), QStringLiteral("Application Title"));
}

void tst_QtDialogs::cleanup() {
    // The dialogs object was given a bare pointer to the window, so it goes first.
    dialogs_.reset();
    window_.reset();
}

// The flags are a sum of three choices: the button set (0 to 5), the icon (16, 32, 48 or 64) and
// the default button (256 for the second, 512 for the third). So 36 is 32 + 4, the question icon
// over Yes and No. The answers number the buttons: OK 1, Cancel 2, Abort 3, Retry 4, Ignore 5, Yes
// 6, No 7.
void tst_QtDialogs::messageBox_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons"); // sorted
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("answer");
    const QStringList ok{"messageButtonOk"};
    const QStringList yesNo{"messageButtonNo", "messageButtonYes"};
    const QStringList yesNoCancel{"messageButtonCancel", "messageButtonNo", "messageButtonYes"};
    const QStringList okCancel{"messageButtonCancel", "messageButtonOk"};
    const QStringList retryCancel{"messageButtonCancel", "messageButtonRetry"};
    const QStringList abortRetryIgnore{"messageButtonAbort", "messageButtonIgnore",
                                       "messageButtonRetry"};
    const int enter = Qt::Key_Return, escape = Qt::Key_Escape;
    // clang-format off
    //                                               flags      key       buttons             default                  icon             answer
    QTest::newRow("warning OK, Enter")            << 48      << enter  << ok               << "messageButtonOk"     << "Warning"     << 1;
    // Without a Cancel button Escape still ends the box, and the lone OK is the answer.
    QTest::newRow("critical OK, Escape")          << 16      << escape << ok               << "messageButtonOk"     << "Error"       << 1;
    QTest::newRow("question Yes/No, Enter")       << 36      << enter  << yesNo            << "messageButtonYes"    << "Question"    << 6;
    QTest::newRow("Yes/No, second default")       << 4 + 256 << enter  << yesNo            << "messageButtonNo"     << ""            << 7;
    // Escape answers Cancel, 2, although Yes is the default: it does not act as a press of the
    // default button.
    QTest::newRow("Yes/No/Cancel, Escape")        << 3 + 64  << escape << yesNoCancel      << "messageButtonYes"    << "Information" << 2;
    QTest::newRow("Yes/No/Cancel, third default") << 3 + 512 << enter  << yesNoCancel      << "messageButtonCancel" << ""            << 2;
    QTest::newRow("OK/Cancel, second default")    << 1 + 256 << enter  << okCancel         << "messageButtonCancel" << ""            << 2;
    QTest::newRow("Retry/Cancel, Enter")          << 5       << enter  << retryCancel      << "messageButtonRetry"  << ""            << 4;
    // The third button counts in the order Abort, Retry, Ignore, which makes it Ignore. In the
    // sorted list of names the third would be Retry.
    QTest::newRow("Abort/Retry/Ignore, third")    << 2 + 512 << enter  << abortRetryIgnore << "messageButtonIgnore" << ""            << 5;
    // A default button past the last falls back to the first.
    QTest::newRow("OK with third default")        << 512     << enter  << ok               << "messageButtonOk"     << ""            << 1;
    QTest::newRow("Abort/Retry/Ignore, Enter")    << 2       << enter  << abortRetryIgnore << "messageButtonAbort"  << ""            << 3;
    // clang-format on
}

void tst_QtDialogs::messageBox() {
    QFETCH(int, flags);
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(QString, icon);
    QFETCH(int, answer);
    Seen seen;
    whenOpen([&](QDialog* box) {
        QCOMPARE(box->objectName(), QStringLiteral("messageBox"));
        QCOMPARE(box->parentWidget(), window_.get());
        seen = seenIn(box);
        press(box, Qt::Key(key));
    });
    // Blocks until the action's key has ended the box, so seen is filled when it returns. The tags
    // in the text are there to come through as they are: with QLabel's default AutoText the same
    // string would be drawn in bold.
    const int result = dialogs_->messageBox(QStringLiteral("<b>Are you sure?</b>"), flags);
    QCOMPARE(result, answer);
    QCOMPARE(seen.title, QStringLiteral("Application Title"));
    QCOMPARE(seen.text, QStringLiteral("<b>Are you sure?</b>"));
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.defaultButton, defaultButton);
}

// Crosses the 6 ways out with 8 button sets and one input box, which makes 6 × 9 = 54 rows.
void tst_QtDialogs::closedWithoutAButton_data() {
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("flags");
    QTest::addColumn<WayOut>("way");
    QTest::addColumn<int>("answer");        // of a message box
    QTest::addColumn<QString>("inputText"); // of an input box

    const struct {
        const char* name;
        WayOut way;
    } ways[] = {{"reject()", WayOut::Reject}, {"accept() from code", WayOut::Accept},
                {"hide()", WayOut::Hide},     {"close()", WayOut::Close},
                {"Escape", WayOut::Escape},   {"title-bar close", WayOut::TitleBarClose}};
    // The answer that changes nothing; Yes, the default of Remove All's box, never.
    const struct {
        const char* name;
        int flags;
        // Cancel wherever the set has one, otherwise No or Abort, and Ok when it stands alone. The
        // default button has no say: 2 + 512 makes Ignore the default, yet Abort is expected.
        int answer;
    } boxes[] = {{"Yes/No", 36, rt::MsgBox::No},
                 {"Yes/No, Yes default", 4, rt::MsgBox::No},
                 {"Yes/No, No default", 4 + 256, rt::MsgBox::No},
                 {"Yes/No/Cancel", 3, rt::MsgBox::Cancel},
                 {"OK/Cancel", 1, rt::MsgBox::Cancel},
                 {"Retry/Cancel", 5, rt::MsgBox::Cancel},
                 {"Abort/Retry/Ignore", 2 + 512, rt::MsgBox::Abort},
                 {"OK alone", 48, rt::MsgBox::Ok}};
    for (const auto& way : ways) {
        for (const auto& box : boxes)
            QTest::addRow("%s, %s", box.name, way.name)
                << false << box.flags << way.way << box.answer << QString();
        // The flags and the numeric answer are fillers that an input box does not use. The empty
        // text is expected for every way out, accept() from code included.
        QTest::addRow("input box, %s", way.name) << true << 0 << way.way << 0 << QString();
    }
}

void tst_QtDialogs::closedWithoutAButton() {
    QFETCH(bool, input);
    QFETCH(int, flags);
    QFETCH(WayOut, way);
    QFETCH(int, answer);
    QFETCH(QString, inputText);
    bool left = false;
    whenOpen([&](QDialog* box) {
        leave(box, way);
        // Noted before whenOpen gets its turn, because whenOpen rejects a box that is still open.
        // The answer could then be right although the way out had done nothing.
        left = !box->isVisible();
    });
    if (input) {
        // The default text is not empty, so an empty answer shows that the field's content was not
        // handed back.
        QCOMPARE(dialogs_->inputBox(QStringLiteral("Which Tab?"), QStringLiteral("GENERAL")),
                 inputText);
    } else {
        QCOMPARE(dialogs_->messageBox(QStringLiteral("Are you sure?"), flags), answer);
    }
    QVERIFY(left); // the way out closed the box by itself
}

void tst_QtDialogs::messageBoxAwkwardTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<h1>Big</h1> &amp; <a href='x'>link</a>";
    // Joined from parts around QChar(0), so the string's length counts the NUL: 6 + 1 + 5 = 12
    // characters, all of which the label and the clipboard must keep.
    QTest::newRow("embedded NUL") << QString(QStringLiteral("before")) + QChar(0) +
                                         QStringLiteral("after");
    QTest::newRow("100,000 characters") << QString(100000, QLatin1Char('W'));
    // A null QString compares equal to an empty one, so the row does not depend on which of the
    // two the label returns.
    QTest::newRow("empty") << QString();
    QTest::newRow("lines") << "first\nsecond\n\nfourth";
}

void tst_QtDialogs::messageBoxAwkwardTexts() {
    QFETCH(QString, text);
    Seen seen;
    QString copied;
    whenOpen([&](QDialog* box) {
        seen = seenIn(box);
        // Ctrl+C copies the message, as the desktop's boxes do.
        QGuiApplication::clipboard()->clear();
        // The clipboard was emptied just before, so the text read next cannot be left over from an
        // earlier row.
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        press(box, Qt::Key_Return);
    });
    QCOMPARE(dialogs_->messageBox(text, 0), 1);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.text, text);
    QCOMPARE(copied, text);
}

void tst_QtDialogs::longMessagesWrapInside_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls"); // on any screen; the others as the screen's height has it
    // Qt's own box wrapped only between words: a long key ran past its edge at 800 px.
    QTest::newRow("a long key") << "No tab has the key \"" + QString(300, 'W') + "\"" << false;
    QTest::newRow("many words") << QString("word ").repeated(200) << false;
    // One unbroken run of letters, so it can wrap only inside the word, and far too many lines to
    // fit on a screen.
    QTest::newRow("taller than the screen") << QString(100000, 'W') << true;
}

void tst_QtDialogs::longMessagesWrapInside() {
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    // The available area leaves out what the desktop reserves, such as panels, where the platform
    // reports it.
    const QRect screen = window_->screen()->availableGeometry();
    whenOpen([&](QDialog* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("messageText"));
        auto* area = box->findChild<QScrollArea*>(QStringLiteral("messageTextArea"));
        QVERIFY(label && area);
        // The limit is 75 average characters of the label's own font, so it grows with the font
        // instead of being a fixed number of pixels.
        const int readable = label->fontMetrics().averageCharWidth() * 75;
        QVERIFY2(label->width() <= readable, qPrintable(QString::number(label->width())));
        QVERIFY(box->width() <= screen.width() && box->height() <= screen.height());
        // Every line fits across, and the whole text is there to scroll to.
        QVERIFY(label->width() <= area->viewport()->width());
        // heightForWidth is the height the wrapped text needs at this width; a smaller label would
        // cut off its last lines.
        QCOMPARE(label->height(), label->heightForWidth(label->width()));
        // More than two lines high, which shows that the text did wrap.
        QVERIFY(label->height() > label->fontMetrics().height() * 2);
        // The bar shows exactly when the text is taller than its area. For the shorter texts that
        // depends on the screen, so the next check demands a bar only in rows that set scrolls.
        QCOMPARE(area->verticalScrollBar()->isVisible(), label->height() > area->height());
        QVERIFY(!scrolls || area->verticalScrollBar()->isVisible());
        press(box, Qt::Key_Return);
    });
    // 48 adds the warning icon, so the width check above covers a box that holds the icon beside
    // its text.
    QCOMPARE(dialogs_->messageBox(text, 48), 1);
}

void tst_QtDialogs::boxesUseTheWindowsFont() {
    const QFont windowFont = window_->font();
    QStringList seen;
    // Serves both kinds of box: names the open box lacks are skipped, and the others are noted in
    // the order of this list. The expected list has two entries for each box, so an extra or
    // missing part fails the comparison as a wrong font does.
    const auto fontsIn = [&](QDialog* box) {
        for (const char* name : {"messageText", "inputPrompt", "inputText", "messageButtonOk"})
            if (const auto* part = box->findChild<QWidget*>(QLatin1String(name)))
                seen << QStringLiteral("%1 %2 %3")
                            .arg(QLatin1String(name), part->font().family())
                            .arg(part->font().pointSizeF());
        press(box, Qt::Key_Return);
    };
    whenOpen(fontsIn);
    dialogs_->messageBox(QStringLiteral("Hello"), 0);
    // The timer fires once, so the action is queued again for the second box.
    whenOpen(fontsIn);
    dialogs_->inputBox(QStringLiteral("Which Tab?"), {});
    const QString font = windowFont.family() + " " + QString::number(windowFont.pointSizeF());
    QCOMPARE(seen, QStringList({"messageText " + font, "messageButtonOk " + font,
                                "inputPrompt " + font, "inputText " + font}));
}

void tst_QtDialogs::iconDrawnAtTheScreensRatio() {
    QSize physical;
    // No screen has a ratio of 0, so a value the action never filled in cannot pass.
    qreal ratio = 0;
    whenOpen([&](QDialog* box) {
        const auto* icon = box->findChild<QLabel*>(QStringLiteral("messageIcon"));
        QVERIFY(icon);
        const QPixmap pixmap = icon->pixmap();
        physical = pixmap.size();
        ratio = pixmap.devicePixelRatio();
        press(box, Qt::Key_Return);
    });
    dialogs_->messageBox(QStringLiteral("Careful"), 48);
    // Painted for the screen, not a small bitmap scaled up by it.
    QCOMPARE(ratio, window_->devicePixelRatioF());
    // QPixmap::size counts physical pixels: 32 × 32 at a ratio of 1, 64 × 64 at a ratio of 2.
    QCOMPARE(physical, QSize(32, 32) * ratio);
}

void tst_QtDialogs::inputBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");
    // Nothing is typed, so the default comes back whole, its tags included.
    QTest::newRow("OK keeps the default") << "" << int(Qt::Key_Return) << "<i>3</i>";
    // The default is selected, so typing replaces it.
    QTest::newRow("typing replaces") << "EDITOR" << int(Qt::Key_Return) << "EDITOR";
    // The typed "2" is dropped, and the default does not come back either.
    QTest::newRow("Escape gives nothing") << "2" << int(Qt::Key_Escape) << "";
}

void tst_QtDialogs::inputBox() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, answer);
    Seen seen;
    whenOpen([&](QDialog* box) {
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
        // Sent to the field itself, so Return and Escape must take effect from there, where a
        // person's focus would be.
        QTest::keyClick(text, Qt::Key(key));
    });
    const QString result =
        dialogs_->inputBox(QStringLiteral("Which <b>tab</b>?"), QStringLiteral("<i>3</i>"));
    QCOMPARE(result, answer);
    QCOMPARE(seen.title, QStringLiteral("Application Title"));
    QCOMPARE(seen.text, QStringLiteral("Which <b>tab</b>?"));
    QCOMPARE(seen.format, Qt::PlainText);
}

void tst_QtDialogs::inputBoxKeepsLongAnswers_data() {
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("typedAtEnd");
    // QLineEdit's default maximum length is 32,767; past it the rest was dropped silently.
    QTest::newRow("default of 100,000") << QString(100000, 'k') << "";
    // The default fills Qt's limit exactly, so each of the three typed letters lies past it; the
    // answer must have 32,770 characters.
    QTest::newRow("typed past 32,767") << QString(32767, 'k') << "xyz";
}

void tst_QtDialogs::inputBoxKeepsLongAnswers() {
    QFETCH(QString, defaultText);
    QFETCH(QString, typedAtEnd);
    whenOpen([&](QDialog* box) {
        auto* text = box->findChild<QLineEdit*>(QStringLiteral("inputText"));
        QVERIFY(text);
        // Moves the cursor to the end and drops the selection. Without this the typed letters
        // would replace the selected default instead of following it.
        text->end(false);
        QTest::keyClicks(text, typedAtEnd);
        QTest::keyClick(text, Qt::Key_Return);
    });
    QCOMPARE(dialogs_->inputBox(QStringLiteral("Which Tab?"), defaultText),
             defaultText + typedAtEnd);
}

// Widgets need the QApplication that this macro creates; the guiless variant would not do.
QTEST_MAIN(tst_QtDialogs)
#include "tst_qt_dialogs.moc"
