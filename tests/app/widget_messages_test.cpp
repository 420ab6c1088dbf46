#include "app/StartupTexts.h"
#include "app/screens/WidgetMessages.h"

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

private:
    // Shows `message` and runs `look` on the box once it is on screen, then closes it.
    void showAndLook(const Message &message, const std::function<void(QMessageBox &, QLabel &)> &look);
};

void WidgetMessagesTest::showAndLook(const Message &message, const std::function<void(QMessageBox &, QLabel &)> &look)
{
    bool looked = false;
    QTimer::singleShot(0, this, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible())
                continue;
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                look(*box, *label);
                looked = true;
            }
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
        QCOMPARE(label.heightForWidth(label.contentsRect().width()), label.heightForWidth(10000));
    });
}

void WidgetMessagesTest::aLineWiderThanTheScreenWrapsInsideIt()
{
    const QString text = QStringLiteral("Diretório ") + QString(QStringLiteral("/pasta_de_nome_longo")).repeated(40)
        + QStringLiteral(" do parâmetro Remessa não existe ou informação inválida. Favor corrigir.");
    showAndLook(Message::plain(text), [](QMessageBox &box, QLabel &label) {
        QVERIFY(box.width() <= box.screen()->availableGeometry().width());
        QVERIFY(label.width() <= box.width());
        QVERIFY(label.heightForWidth(label.contentsRect().width()) <= label.height());
    });
}

QTEST_MAIN(WidgetMessagesTest)
#include "widget_messages_test.moc"
