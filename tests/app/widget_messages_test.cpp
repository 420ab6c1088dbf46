/*
 * Shows real message boxes and checks their layout and the answers they return. Showing a box
 * blocks until it is closed, so a test first queues a zero-delay timer, whose callback runs inside
 * the box's own event loop, inspects the box and closes it. Every callback must end by closing the
 * box, or the test would hang.
 */
#include "app/StartupTexts.h"
#include "app/screens/WidgetMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace zel;

class WidgetMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void theTextsOwnLinesStayWhole_data();
    void theTextsOwnLinesStayWhole();
    void aLineWiderThanTheScreenWrapsInsideIt();
    void escapeCancelsOnlyWhereAsked_data();
    void escapeCancelsOnlyWhereAsked();

private:
    // Shows `message` and runs `look` on the box once it is on screen, then closes it.
    void showAndLook(const Message &message, const std::function<void(QMessageBox &, QLabel &)> &look);
};

void WidgetMessagesTest::showAndLook(const Message &message, const std::function<void(QMessageBox &, QLabel &)> &look)
{
    // Set only once a visible box and its label were found; without it, a box that was never seen
    // would pass unchecked.
    bool looked = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible())
                continue;
            // This is the object name that Qt gives the label holding a message box's text.
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                look(*box, *label);
                looked = true;
            }
            // Closes the box even when the label was missing, since show() would otherwise not
            // return.
            box->done(QMessageBox::Ok);
        }
    });
    WidgetMessages().show(message);
    QVERIFY(looked);
}

void WidgetMessagesTest::theTextsOwnLinesStayWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("date format") << StartupTexts::kDateFormat;
    QTest::newRow("backup question") << StartupTexts::kBackupQuestion;
    QTest::newRow("first run") << StartupTexts::kFirstRun;
}

// The text is as tall in its box as it is with room to spare: no line of it
// is broken.
void WidgetMessagesTest::theTextsOwnLinesStayWhole()
{
    QFETCH(QString, text);
    showAndLook(Message::error(text), [](QMessageBox &, QLabel &label) {
        // At a width of 10000 only the text's own line breaks count, so an equal height means that
        // the real width added none.
        QCOMPARE(label.heightForWidth(label.contentsRect().width()), label.heightForWidth(10000));
    });
}

void WidgetMessagesTest::aLineWiderThanTheScreenWrapsInsideIt()
{
    // The name has 20 characters, so 40 of them make 800 without a space. Wrapping at words alone
    // could not keep this inside the screen.
    const QString text = QStringLiteral("Diretório ") + QString(QStringLiteral("/pasta_de_nome_longo")).repeated(40)
        + QStringLiteral(" do parâmetro Remessa não existe ou informação inválida. Favor corrigir.");
    showAndLook(Message::plain(text), [](QMessageBox &box, QLabel &label) {
        QVERIFY(box.width() <= box.screen()->availableGeometry().width());
        QVERIFY(label.width() <= box.width());
        // The label is at least as tall as its wrapped text, so no line is cut off.
        QVERIFY(label.heightForWidth(label.contentsRect().width()) <= label.height());
    });
}

void WidgetMessagesTest::escapeCancelsOnlyWhereAsked_data()
{
    QTest::addColumn<bool>("escapeCancels");
    // A Qt key code, or 0 for closing the window without a key.
    QTest::addColumn<int>("key");
    QTest::addColumn<Answer>("answer");
    // Without the flag, Esc gives No and the caller cannot tell it from a pressed No.
    QTest::newRow("Esc as No") << false << int(Qt::Key_Escape) << Answer::No;
    QTest::newRow("Esc cancels") << true << int(Qt::Key_Escape) << Answer::Cancel;
    QTest::newRow("the close box cancels") << true << 0 << Answer::Cancel;
    QTest::newRow("No stays No") << true << int(Qt::Key_N) << Answer::No;
}

// A question that Esc cancels still shows only its Yes and No.
void WidgetMessagesTest::escapeCancelsOnlyWhereAsked()
{
    QFETCH(bool, escapeCancels);
    QFETCH(int, key);
    QFETCH(Answer, answer);
    Message question = Message::question(QStringLiteral("Deseja continuar?"), kTitleMensagem, Answer::No);
    question.escapeCancels = escapeCancels;
    int buttonsShown = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (const QAbstractButton *button : box->buttons())
            buttonsShown += button->isVisible() ? 1 : 0;
        if (key == 0)
            box->close();
        else if (key == Qt::Key_N)
            box->button(QMessageBox::No)->click();
        else
            QTest::keyClick(box, Qt::Key(key));
        // If the key did not close the box, it is ended with Yes. No row expects that answer, so
        // the test fails instead of hanging.
        if (box->isVisible())
            box->done(QMessageBox::Yes);
    });
    QCOMPARE(WidgetMessages().show(question), answer);
    QCOMPARE(buttonsShown, 2);
}

// Widgets need a QApplication, which this macro creates; the variant without a GUI would not do.
QTEST_MAIN(WidgetMessagesTest)
#include "widget_messages_test.moc"
