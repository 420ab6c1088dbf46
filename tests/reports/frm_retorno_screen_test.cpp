/*
 * Tests the window FrmRetornoScreen in its two uses: paging through a critique made from database
 * rows, and printing a bank's text file. init() puts twelve answered debits of company 1 into a
 * new folder and opens a session on it. open() then shows the window for return 12, and the tests
 * use its buttons or keys and read back the page number, the label and the picture. A test that
 * needs other rows changes them before open(), because the window draws from them. Messages and
 * requests for other screens are read from the fixture's m_messages and m_screens.
 */
#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "reports/CritiquePreview.h"
#include "reports/RecordingSurface.h"
#include "reports/ReportPrintJob.h"
#include "reports/ReturnFileView.h"
#include "reports/screens/FrmRetornoScreen.h"
#include "support/ModalDialog.h"
#include "support/ReportData.h"
#include "support/SessionFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace zel;
using test::whenDialogOpens;

namespace {

// `count` debits of company 1 answered with code "00" by return 12 "RET0012.Dbt".
QString answeredDebits(int count)
{
    // Yields the numbers 1 to `count`; a `count` below 1 still yields the single row 1, which the
    // first SELECT gives unconditionally. A WITH clause lasts for one statement, so this text is
    // repeated before both INSERTs that use it.
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
        + QString::number(count) + QStringLiteral(")");
    // The company comes first and ends at the first semicolon, where
    // homeAndEndGoToTheFirstAndLastPage() cuts to leave it out. Debit and client number i share
    // the account, such as "3.000.007" for 7.
    return QStringLiteral("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla)"
                          " VALUES (1, '123456', 'EMPRESA', 'AB');")
        + numbers
        + QStringLiteral(" INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) SELECT '3.000.' || printf('%03d', i),"
                         " 'C' || printf('%02d', i) FROM n;")
        + numbers
        + QStringLiteral(" INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento,"
                         " RM_Vlr_Debito, RM_Dta_Vencimento, RM_Cod_Retorno, RM_NSA_Ret, RM_Nm_Arq_Ret) SELECT 1, 9,"
                         " '3.000.' || printf('%03d', i), 0, 10, '10/01/2027', '00', 12, 'RET0012.Dbt' FROM n;")
        + test::kRecordAnswers;
}

// The lowest pixel row of `picture` that is not white.
int lowestInk(const QImage &picture)
{
    // Scanning from the bottom up lets the first row with ink end the search. Any colour other
    // than pure white counts, faint edges of text included.
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != QColor(Qt::white))
                return y;
        }
    }
    // An all-white picture gives -1, which is below any real row and so fails the comparisons made
    // with it.
    return -1;
}

} // namespace

class FrmRetornoScreenTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private:
    std::unique_ptr<FrmRetornoScreen> open(const QString &file)
    {
        auto screen = std::make_unique<FrmRetornoScreen>(*m_context, ChosenFile{file, 12});
        screen->show();
        // Handles what show() has queued, so that the window has settled before a test reads it.
        QCoreApplication::processEvents();
        return screen;
    }
    // Button 0 goes back a page, 1 goes forward, and 2 prints or opens the printed form.
    static QPushButton *button(QWidget *screen, int index)
    {
        return screen->findChild<QPushButton *>(QStringLiteral("Cmd%1").arg(index));
    }
    static QString pageText(QWidget *screen)
    {
        return screen->findChild<QLabel *>(QStringLiteral("lblPagina"))->text();
    }

private slots:
    // The debits are in place before the session opens, and the company in use is the one they
    // belong to. The new folder for each test also gives RM_Id a fresh start, which the UPDATE in
    // everyGroupOfAPageCanBeSeen() counts on.
    void init()
    {
        newFolder();
        m_folder->sql(answeredDebits(12));
        openSession();
        m_context->useCompany({.code = 1});
    }
    void cleanup() { closeSession(); }

    // A critique of two pages: "<<" and ">>" page through it; the window
    // activating again (as after a message box) does not send it back to page 1.
    void critiquePagesWithTheArrows_data()
    {
        // The rows are stored under "RET0012.Dbt", so the second case finds them only if the name
        // is matched without regard to case.
        QTest::addColumn<QString>("file");
        QTest::newRow("as stored") << u"RET0012.Dbt"_qs;
        QTest::newRow("in capitals") << u"RET0012.DBT"_qs;
    }
    void critiquePagesWithTheArrows()
    {
        QFETCH(QString, file);
        const auto screen = open(file);
        QCOMPARE(screen->windowTitle(), u"Visualizar Retorno"_qs);
        QCOMPARE(button(screen.get(), 2)->text(), u"Visualizar"_qs);
        // On the first of two pages the way back is closed and the way forward open; on page 2 it
        // is the reverse.
        QVERIFY(!button(screen.get(), 0)->isEnabled());
        QVERIFY(button(screen.get(), 1)->isEnabled());
        const QImage picture = screen->findChild<QLabel *>("pic_saida_impressao")->pixmap().toImage();
        QVERIFY(!picture.isNull());
        // The picture is wider than the page: white beyond its right edge.
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() / 2), QColor(Qt::white));

        button(screen.get(), 1)->click();
        QCOMPARE(screen->page(), 2);
        QVERIFY(!button(screen.get(), 1)->isEnabled());
        QVERIFY(button(screen.get(), 0)->isEnabled());
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack. processEvents() then runs anything the window may have put off until later,
        // before the page is checked again.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(screen.get(), &activation);
        QCoreApplication::processEvents();
        QCOMPARE(screen->page(), 2);

        button(screen.get(), 0)->click();
        QCOMPARE(screen->page(), 1);
        QVERIFY(!button(screen.get(), 0)->isEnabled());
        QVERIFY(button(screen.get(), 1)->isEnabled());
    }

    // Ten debits in five return codes fill one page taller than the window:
    // the picture holds the whole page and scrolls down to its last footer.
    void everyGroupOfAPageCanBeSeen()
    {
        // Integer division pairs the debits: RM_Id 1 and 2 read from position 1 and get "00", 3
        // and 4 from position 3 and get "01", and so on to 9 and 10, which get "05". The answer
        // tables are emptied before kRecordAnswers runs again, so that they follow the changed
        // debits.
        m_folder->sql(QStringLiteral("UPDATE ZEL_Remessas SET RM_Cod_Retorno ="
                                     " substr('0001020405', 2 * ((RM_Id - 1) / 2) + 1, 2) WHERE RM_Id <= 10;"
                                     " DELETE FROM ZEL_Remessas WHERE RM_Id > 10;"
                                     " DELETE FROM ZEL_Respostas; DELETE FROM ZEL_Retornos;")
                      + test::kRecordAnswers);
        const auto screen = open(QStringLiteral("RET0012.Dbt"));
        QVERIFY(!button(screen.get(), 1)->isEnabled());
        QCOMPARE(pageText(screen.get()), u"Página 1 de 1"_qs);

        auto *picture = screen->findChild<QLabel *>("pic_saida_impressao");
        // The same page is drawn a second time into a recording, which gives the positions of its
        // items in twips to measure the picture against.
        RecordingSurface drawn;
        CritiquePreview(*m_context, 1, 12, QStringLiteral("RET0012.Dbt")).drawPage(1, drawn);
        QCOMPARE(drawn.texts().filter(u"Quantidade:"_qs).size(), 5);
        int lowest = 0;
        // A line can end lower than it starts, so its y2 counts too; for other kinds 0 is used,
        // which never raises the maximum.
        for (const DrawnItem &item : drawn.items())
            lowest = std::max({lowest, item.y, item.kind == DrawnItem::Kind::Line ? item.y2 : 0});
        // The last rule under the fifth group's totals is on the picture.
        const QImage image = picture->pixmap().toImage();
        // Twips are divided down to pixels, and one pixel is allowed for rounding.
        QVERIFY(lowestInk(image) >= lowest / FrmRetornoScreen::kTwipsPerPixel - 1);

        auto *scroll = screen->findChild<QScrollArea *>(QStringLiteral("Pagina"));
        QVERIFY(scroll);
        QCOMPARE(scroll->widget(), picture);
        // The scroll range plus the viewport's height is how far down the picture can be seen.
        // With a range of 300 and a viewport of 500, rows 0 to 799 can be reached.
        QVERIFY(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height() >= lowestInk(image));
        QVERIFY(scroll->viewport()->width() >= 11000 / FrmRetornoScreen::kTwipsPerPixel);
    }

    // Home and End go to the first and the last page, with the arrows and
    // the page line following; a new page is shown from its top.
    void homeAndEndGoToTheFirstAndLastPage()
    {
        // Company 1 is still there from init(), so section() drops everything up to the first
        // semicolon, which is its INSERT, and keeps the statements for clients, debits and
        // answers.
        m_folder->sql(QStringLiteral("DELETE FROM ZEL_Remessas; DELETE FROM ZEL_Clientes; DELETE FROM ZEL_Respostas;"
                                     " DELETE FROM ZEL_Retornos;")
                      + answeredDebits(40).section(u';', 1));
        const auto screen = open(QStringLiteral("RET0012.Dbt"));
        QCOMPARE(pageText(screen.get()), u"Página 1 de 4"_qs);
        auto *scroll = screen->findChild<QScrollArea *>(QStringLiteral("Pagina"));
        // Scrolled to the bottom first; otherwise the later check for 0 would hold even if turning
        // the page left the scroll bar alone.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());

        QTest::keyClick(screen.get(), Qt::Key_End);
        QCOMPARE(screen->page(), 4);
        QCOMPARE(pageText(screen.get()), u"Página 4 de 4"_qs);
        QVERIFY(!button(screen.get(), 1)->isEnabled());
        QVERIFY(button(screen.get(), 0)->isEnabled());
        QCOMPARE(scroll->verticalScrollBar()->value(), 0);

        button(screen.get(), 0)->click();
        QCOMPARE(pageText(screen.get()), u"Página 3 de 4"_qs);
        QTest::keyClick(screen.get(), Qt::Key_Home);
        QCOMPARE(screen->page(), 1);
        QCOMPARE(pageText(screen.get()), u"Página 1 de 4"_qs);
        QVERIFY(!button(screen.get(), 0)->isEnabled());
        QVERIFY(button(screen.get(), 1)->isEnabled());
    }

    // A critique without rows closes its window from the event loop: the
    // modal run ends instead of going on with no window on show.
    void anEmptyCritiqueClosesItsWindow()
    {
        // Built here and not through open(), because exec() has to show the window itself for the
        // modal run to be tested.
        FrmRetornoScreen screen(*m_context, {QStringLiteral("RET0099.Dbt"), 99});
        bool stillRunning = false;
        // A guard against hanging: if the window has not closed after two seconds, it is ended
        // with Accepted, and the checks below fail. With the screen as context, the timer cannot
        // fire once the screen is gone.
        QTimer::singleShot(2000, &screen, [&] {
            stillRunning = true;
            screen.done(QDialog::Accepted);
        });
        QCOMPARE(screen.exec(), int(QDialog::Rejected));
        QVERIFY(!stillRunning);
        QCOMPARE(m_messages.texts(), QStringList{CritiquePreview::kNoRecords});
        // The result is Rejected, as for a plain cancel; this flag is what tells a caller that the
        // critique had no rows.
        QVERIFY(screen.handedBack().emptyCritique);
        QVERIFY(!button(&screen, 1)->isEnabled());
    }

    // For a critique, button 2 does not print: it asks for the screen DataReport3, passing on the
    // return number, and closes with Accepted. The request is checked as recorded in m_screens, so
    // the report itself is not part of this test.
    void visualizarOpensThePrintedCritiqueAndCloses()
    {
        const auto screen = open(QStringLiteral("RET0012.Dbt"));
        button(screen.get(), 2)->click();
        QCOMPARE(m_screens.requests().size(), 1);
        QCOMPARE(m_screens.requests().first().screen, ScreenNames::DataReport3);
        QCOMPARE(m_screens.requests().first().argumentAs<ChosenFile>().number, 12);
        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->result(), int(QDialog::Accepted));
    }

    // A ".Rel" is printed and the window stays open; with no printer the
    // pages go to a PDF file, and "Fim da Impressão..." follows only a
    // printing that really ended.
    void printsABankReportFile()
    {
        // With a printer installed, printing would not turn to the PDF dialog that the rest of the
        // test answers.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed on this machine");
        QByteArray lines;
        for (int line = 1; line <= 70; ++line)
            lines += "LINHA " + QByteArray::number(line) + "\r\n";
        m_folder->write(QStringLiteral("Ret_Proc/BANCO.Rel"), lines);
        const auto screen = open(QStringLiteral("BANCO.Rel"));
        QCOMPARE(screen->windowTitle(), u"Imprimir Retorno"_qs);
        QCOMPARE(button(screen.get(), 2)->text(), u"Imprimir"_qs);
        QVERIFY(!button(screen.get(), 0)->isEnabled());
        QVERIFY(!button(screen.get(), 1)->isEnabled());

        // Set up before the click, because click() does not return until the modal dialog has been
        // closed. This first round cancels, and a cancelled printing must leave no message.
        whenDialogOpens([](QDialog *dialog) { dialog->reject(); });
        button(screen.get(), 2)->click();
        QVERIFY(m_messages.shown().isEmpty());

        // The second round accepts a file name, so the printing runs to its end and the file and
        // the closing message can be checked.
        const QString pdf = m_folder->file(QStringLiteral("banco.pdf"));
        QString title;
        whenDialogOpens([&](QDialog *dialog) {
            title = dialog->windowTitle();
            qobject_cast<QFileDialog *>(dialog)->selectFile(pdf);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        button(screen.get(), 2)->click();
        QCOMPARE(title, ReportPrintJob::kNoPrinterPdfTitle);
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(m_messages.texts(), QStringList{ReturnFileView::kPrintFinished});
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Information);
        QVERIFY(screen->isVisible());
    }

    // A file that is gone says so and leaves the window open and blank.
    void aMissingFileIsSaidAndNothingIsDrawn()
    {
        const auto screen = open(QStringLiteral("SUMIU.Rap"));
        QCOMPARE(m_messages.shown().size(), 1);
        QCOMPARE(m_messages.shown().first().title, kAppTitle);
        QVERIFY(screen->isVisible());
        // The one message came from opening. Printing with nothing loaded must neither add a
        // second one nor raise a dialog, since no answer to one is prepared here.
        button(screen.get(), 2)->click();
        QCOMPARE(m_messages.shown().size(), 1);
    }
};

QTEST_MAIN(FrmRetornoScreenTest)
#include "frm_retorno_screen_test.moc"
