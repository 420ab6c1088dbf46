#include "app/AppContext.h"
#include "app/screens/ScreenRegistry.h"
#include "database/SqlError.h"
#include "reports/BorderoReport.h"
#include "reports/ChosenFile.h"
#include "reports/CritiquePreview.h"
#include "reports/DrawingSurface.h"
#include "reports/RecordingSurface.h"
#include "reports/Report.h"
#include "reports/ReportPrintJob.h"
#include "reports/screens/ReportWindow.h"
#include "reports/screens/ReportsScreens.h"
#include "support/ModalDialog.h"
#include "support/ReportData.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/SyncFault.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace zel;
using test::whenDialogOpens;

namespace {

// A report of `pages` pages, each with its number; it keeps the pages it
// was asked to draw, and page `failing` cannot be read.
class NumberedPages final : public Report {
public:
    // Pages count from 1, so the default `failing` of 0 matches none of them. `msPerPage` slows
    // the drawing down, for tests that have to catch a job while it is running.
    NumberedPages(int pages, QList<int> &drawn, int failing = 0, int msPerPage = 0)
        : m_pages(pages)
        , m_drawn(drawn)
        , m_failing(failing)
        , m_msPerPage(msPerPage)
    {
    }

    int pageCount() const override { return m_pages; }
    void drawPage(int page, DrawingSurface &surface) override
    {
        // Thrown before the page is noted, so a page that fails does not appear in the list of
        // drawn pages.
        if (page == m_failing)
            throw SqlError(QStringLiteral("5"), QStringLiteral("database is locked"));
        m_drawn << page;
        QThread::msleep(m_msPerPage);
        surface.setFont(QStringLiteral("Arial"), 12, true);
        surface.drawText(1000, 1000, QStringLiteral("Página %1").arg(page));
    }

private:
    int m_pages;
    // Belongs to the test and has to outlive the report. The window owns the report, so this
    // reference is how a test sees what was drawn.
    QList<int> &m_drawn;
    int m_failing;
    int m_msPerPage;
};

// A home folder of its own for the time of a test, with its documents
// folder "Documentos" named in the user's folder settings, made or not.
class UserFolders {
public:
    // The old values are taken in the initialiser list, before the body replaces the variables.
    // The new ones last until the destructor runs, so an object of this class has to stay in scope
    // while paths are being looked up.
    UserFolders(const QString &home, bool documents)
        : m_home(home)
        , m_oldHome(qgetenv("HOME"))
        , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir().mkpath(home + QStringLiteral("/config"));
        // QStandardPaths reads this file from the configuration folder on Linux. It names the
        // documents folder in either case, so `documents` false gives a setting that points to a
        // folder that does not exist.
        QFile settings(home + QStringLiteral("/config/user-dirs.dirs"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
        // this-> is needed because the parameter hides the method of the same name.
        if (documents)
            QDir().mkpath(this->documents());
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    }
    ~UserFolders()
    {
        qputenv("HOME", m_oldHome);
        // A null value means the variable was not set before; it is removed again, since setting
        // it to an empty text would not be the same.
        m_oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    // A copy would put the old environment back a second time, possibly while another object still
    // needs its own.
    UserFolders(const UserFolders &) = delete;
    UserFolders &operator=(const UserFolders &) = delete;

    QString documents() const { return m_home + QStringLiteral("/Documentos"); }

private:
    QString m_home;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

} // namespace

class ReportWindowTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private:
    // Filled by NumberedPages through a reference. open() empties it, so a window test sees the
    // drawings of its own window and nothing earlier.
    QList<int> m_drawn;

    std::unique_ptr<ReportWindow> open(int pages, int failing = 0, int msPerPage = 0)
    {
        m_drawn.clear();
        auto window = std::make_unique<ReportWindow>(
            *m_context, std::make_unique<NumberedPages>(pages, m_drawn, failing, msPerPage), QStringLiteral("TESTE"),
            QStringLiteral("teste"));
        window->show();
        // Showing a window queues events; they are handled here, so page 1 is already in m_drawn
        // when a test starts counting.
        QCoreApplication::processEvents();
        return window;
    }
    static bool enabled(QWidget *window, const char *name)
    {
        return window->findChild<QPushButton *>(name)->isEnabled();
    }
    static QString pageLabel(QWidget *window) { return window->findChild<QLabel *>("lblPagina")->text(); }
    // The report window the program registers as `screen`, on the chosen
    // `file` of the lot (a borderô) or the return given.
    QDialog *createReport(const QString &screen, int lot, int returnNumber, const QString &file)
    {
        ScreenRegistry registry;
        registry.setContext(m_context.get());
        registerReportsScreens(registry);
        // ChosenFile has one number for both uses: the lot for DataReport4, the return for any
        // other screen. With 7 and 4, the borderô gets 7 and the critique 4.
        const ChosenFile chosen{file, screen == ScreenNames::DataReport4 ? lot : returnNumber};
        // Made without a parent, so the caller owns the window. The result is null when the report
        // has nothing to show.
        return registry.create(ScreenRequest::carrying(screen, chosen), nullptr);
    }

private slots:
    void init()
    {
        newFolder();
        openSession();
    }
    void cleanup() { closeSession(); }

    // Only the page on show is drawn, however long the report.
    void drawsOnlyThePageOnShow()
    {
        const auto window = open(20000);
        // Neither counting the pages nor showing the window may draw more than page 1; jumping to
        // the end then adds page 20000 and none in between.
        QCOMPARE(m_drawn, QList<int>{1});
        QCOMPARE(pageLabel(window.get()), u"Página 1 de 20.000"_qs);
        QCOMPARE(window->windowTitle(), u"TESTE"_qs);
        window->findChild<QPushButton *>("cmdUltima")->click();
        QCOMPARE(m_drawn, (QList<int>{1, 20000}));
        QCOMPARE(pageLabel(window.get()), u"Página 20.000 de 20.000"_qs);
    }

    // Goes through a report of three pages and checks that the buttons which cannot lead anywhere
    // are disabled: the two backward ones on page 1, the two forward ones on page 3. Escape closes
    // the window at the end.
    void turnsPagesWithButtonsAndKeys()
    {
        const auto window = open(3);
        QVERIFY(!enabled(window.get(), "cmdPrimeira"));
        QVERIFY(!enabled(window.get(), "cmdAnterior"));
        QVERIFY(enabled(window.get(), "cmdProxima"));
        window->findChild<QPushButton *>("cmdProxima")->click();
        QCOMPARE(window->page(), 2);
        QVERIFY(enabled(window.get(), "cmdAnterior"));
        QTest::keyClick(window.get(), Qt::Key_End);
        QCOMPARE(window->page(), 3);
        QVERIFY(!enabled(window.get(), "cmdProxima"));
        QVERIFY(!enabled(window.get(), "cmdUltima"));
        // Page Down on the last page must do nothing at all. It would otherwise leave a second 3
        // in the list of drawn pages compared below.
        QTest::keyClick(window.get(), Qt::Key_PageDown);
        QCOMPARE(window->page(), 3);
        QTest::keyClick(window.get(), Qt::Key_PageUp);
        QCOMPARE(window->page(), 2);
        QTest::keyClick(window.get(), Qt::Key_Home);
        QCOMPARE(window->page(), 1);
        QCOMPARE(m_drawn, (QList<int>{1, 2, 3, 2, 1}));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Compares the picture's width before and after choosing 200 %. It must double, with one pixel
    // allowed for rounding, and the page on show must stay the same.
    void zoomRedrawsThePageLarger()
    {
        const auto window = open(2);
        auto *picture = window->findChild<QLabel *>("picPagina");
        const int width = picture->pixmap().width();
        window->findChild<QComboBox *>("cboZoom")->setCurrentIndex(5); // 200 %
        QVERIFY(qAbs(picture->pixmap().width() - 2 * width) <= 1);
        QCOMPARE(window->page(), 1);
    }

    // Page 2 throws when it is drawn. The error has to end in one message, made of the error's
    // code and text, and the page number and label must still be those of page 1, not of the page
    // that was tried.
    void aPageThatCannotBeReadKeepsThePageOnShow()
    {
        const auto window = open(3, 2);
        window->findChild<QPushButton *>("cmdProxima")->click();
        QCOMPARE(m_messages.texts(), QStringList{u"5 - database is locked"_qs});
        QCOMPARE(m_messages.shown().first().title, kAppTitle);
        QCOMPARE(window->page(), 1);
        QCOMPARE(pageLabel(window.get()), u"Página 1 de 3"_qs);
    }

    void savesEveryPageAsPdf()
    {
        const auto window = open(3);
        const QString pdf = m_folder->file(QStringLiteral("saida.pdf"));
        QString title;
        whenDialogOpens([&](QDialog *dialog) {
            title = dialog->windowTitle();
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            // The folder type comes from the icon provider set on the dialog, which has to give it
            // in Portuguese.
            QCOMPARE(files->iconProvider()->type(QFileInfo(m_folder->path())), u"Pasta"_qs);
            files->selectFile(pdf);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
        });
        window->findChild<QPushButton *>("cmdPdf")->click();
        QCOMPARE(title, ReportPrintJob::kPdfTitle);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
        // The first 1 is the window's own drawing; 1, 2, 3 are the pages drawn again for the PDF.
        QCOMPARE(m_drawn, (QList<int>{1, 1, 2, 3}));
        QVERIFY(m_messages.shown().isEmpty());
    }

    // With no printer installed, printing offers a PDF file; cancelling
    // that dialog prints nothing and says nothing.
    // A long job shows its progress, and "Cancelar" stops it between two
    // pages: no file is left and nothing is said.
    void aLongPdfCanBeCancelled()
    {
        // A thousand pages at 3 ms each take at least three seconds, which leaves the timer at 900
        // ms well inside the job.
        const auto window = open(1000, 0, 3);
        const QString pdf = m_folder->file(QStringLiteral("longo.pdf"));
        whenDialogOpens([&](QDialog *dialog) {
            qobject_cast<QFileDialog *>(dialog)->selectFile(pdf);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QString progressText;
        // Started before the click, which does not return until the job is over; the timer can
        // fire because the job lets events through while it runs. If it did not fire, progressText
        // would stay empty and the check after the click would fail.
        QTimer::singleShot(900, window.get(), [&] {
            auto *progress = window->findChild<QProgressDialog *>("ProgressoImpressao");
            QVERIFY(progress && progress->isVisible());
            progressText = progress->labelText();
            progress->cancel();
        });
        window->findChild<QPushButton *>("cmdPdf")->click();
        QVERIFY2(progressText.startsWith(u"Imprimindo página "_qs), qPrintable(progressText));
        QVERIFY(progressText.endsWith(u" de 1.000..."_qs));
        // A complete job would leave 1001 entries: page 1 for the window and 1000 for the PDF.
        QVERIFY(m_drawn.size() < 1000);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(m_messages.shown().isEmpty());
    }

    // The menu's listings, the picker's borderô and frmRetorno's printed
    // critique open in the report window under their titles; the borderô's
    // lot and the critique's return come with the request, their company is
    // the one in use and their file the one chosen.
    void reportsOpenByName_data()
    {
        // `shown` is a text that page 1 must contain, and `pdf` is the name the save dialog must
        // offer. The two listings have no chosen file. The other two names join the abbreviation
        // AB with the lot 7 or the return 4, padded to four digits.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("clients") << u"DataReport10"_qs << u"CLIENTES CADASTRADOS"_qs << u"CLIENTE UM"_qs << QString()
                                 << u"clientes.pdf"_qs;
        QTest::newRow("totals") << u"DataReport11"_qs << u"TOTAIS DE REMESSAS POR CLIENTE"_qs << u"CLIENTE UM"_qs
                                << QString() << u"totais-por-cliente.pdf"_qs;
        QTest::newRow("borderô") << u"DataReport4"_qs << u"BORDERÔ DE REMESSA PARA DÉBITO NORMAL"_qs
                                 << u"DAAB0007.txt"_qs << u"DAAB0007.txt"_qs << u"bordero-AB-0007.pdf"_qs;
        QTest::newRow("critique") << u"DataReport3"_qs << u"CRÍTICA DE RETORNO DE DÉBITO NORMAL"_qs << u"CLIENTE UM"_qs
                                  << u"RET0004.Dbt"_qs << u"critica-AB-0004.pdf"_qs;
    }
    void reportsOpenByName()
    {
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(QString, file);
        QFETCH(QString, pdf);
        // init() has opened a session on a folder without these rows, so it is closed and a new
        // folder is filled before the next one opens. cleanup() closes this second session.
        closeSession();
        newFolder();
        m_folder->sql(
            QStringLiteral(
                "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (1, '123', 'EMPRESA', "
                "'AB');"
                "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.234.566', 'CLIENTE UM');"
                "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito, RM_Dta_Vencimento,"
                " RM_Cod_Retorno, RM_NSA_Ret, RM_Nm_Arq_Ret) VALUES (1, 7, '1.234.566', 10, '10/04/2024', '00', 4,"
                " 'RET0004.Dbt');")
            + test::kRecordAnswers);
        openSession();
        m_context->useCompany({.code = 1, .abbreviation = QStringLiteral("AB")});
        const std::unique_ptr<QDialog> window(createReport(screen, 7, 4, file));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->findChild<QLabel *>("lblPagina")->text(), u"Página 1 de 1"_qs);
        RecordingSurface page;
        // The window's own report is drawn into a recording, so its texts can be searched as text
        // and not as pixels.
        auto *report = static_cast<ReportWindow *>(window.get())->report();
        report->drawPage(1, page);
        QVERIFY2(page.findText(shown), qPrintable(page.texts().join(u'|')));

        // The PDF offered is named after the report, in the documents folder.
        const UserFolders home(m_folder->file(QStringLiteral("casa")), true);
        QString offered;
        // Notes the name on offer and then cancels, so no PDF is written; cancelling must leave no
        // message either.
        whenDialogOpens([&](QDialog *dialog) {
            offered = qobject_cast<QFileDialog *>(dialog)->selectedFiles().value(0);
            dialog->reject();
        });
        window->findChild<QPushButton *>("cmdPdf")->click();
        QCOMPARE(offered, home.documents() + u'/' + pdf);
        QVERIFY(m_messages.shown().isEmpty());
    }

    // The PDF offered goes to the documents folder, or to the home folder
    // when there is none; its name follows the report, the company and the
    // number, with what a file name cannot hold replaced.
    void thePdfOffered_data()
    {
        // Numbers are padded to four digits and longer ones kept whole: 7 becomes 0007, 12345
        // stays. The slash in "A/" becomes an underscore, and an empty abbreviation goes together
        // with its hyphen. `offered` is relative to the home folder.
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("offered");
        QTest::newRow("documents folder") << "PJ" << 7 << true << "Documentos/bordero-PJ-0007.pdf";
        QTest::newRow("no documents folder") << "PJ" << 7 << false << "bordero-PJ-0007.pdf";
        QTest::newRow("a slash in the abbreviation") << "A/" << 12345 << true << "Documentos/bordero-A_-12345.pdf";
        QTest::newRow("no abbreviation") << "" << 7 << true << "Documentos/bordero-0007.pdf";
    }
    void thePdfOffered()
    {
        QFETCH(QString, abbreviation);
        QFETCH(int, number);
        QFETCH(bool, documents);
        QFETCH(QString, offered);
        // Kept in a named variable so that the changed environment lasts through the comparison; a
        // temporary would restore it at once.
        const UserFolders home(m_folder->file(QStringLiteral("casa")), documents);
        QCOMPARE(ReportPrintJob::suggestedPdf(ReportPrintJob::pdfName(u"bordero"_qs, abbreviation, number)),
                 m_folder->file(QStringLiteral("casa/")) + offered);
    }

    // A borderô of a lot without debits of the company, or a printed
    // critique of a return that answered none of its debits, opens no
    // window: it says there is nothing to show.
    void aReportOfNothingOpensNoWindow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("message");
        QTest::newRow("borderô") << u"DataReport4"_qs << BorderoReport::noDebits(8);
        QTest::newRow("critique") << u"DataReport3"_qs << CritiquePreview::kNoRecords;
    }
    void aReportOfNothingOpensNoWindow()
    {
        QFETCH(QString, screen);
        QFETCH(QString, message);
        closeSession();
        newFolder();
        m_folder->sql(test::kTwoCompaniesSharingNumbers);
        openSession();
        m_context->useCompany({.code = 2});
        // 8 is the lot for the borderô and 3 the return for the critique; createReport() passes on
        // whichever one the screen uses. A null result is what shows that no window was made.
        QVERIFY(!createReport(screen, 8, 3, QStringLiteral("RET0003.Dbt")));
        QCOMPARE(m_messages.texts(), QStringList{message});
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
    }

    // A PDF that cannot be written says where and why, and leaves no file.
    void aPdfThatCannotBeWrittenSaysSo()
    {
        NumberedPages report(2, m_drawn);
        // The folder "falta" is not created, so the file cannot be opened for writing.
        const QString pdf = m_folder->file(QStringLiteral("falta/saida.pdf"));
        QCOMPARE(ReportPrintJob(*m_context, report).toPdf(pdf), ReportOutput::Outcome::Failed);
        QCOMPARE(m_messages.shown().size(), 1);
        // An empty reason gives just the beginning of the message with the path, so the system's
        // own wording of the error can follow it.
        QVERIFY(m_messages.texts().first().startsWith(ReportPrintJob::pdfFailed(pdf, {})));
        QVERIFY(!QFile::exists(pdf));
    }

    // A disk that fails the PDF's sync fails the PDF: the earlier file of its
    // name stays, and no success is said.
    void aPdfThatCannotBeSyncedSaysSo()
    {
        NumberedPages report(2, m_drawn);
        const QString pdf = m_folder->file(QStringLiteral("saida.pdf"));
        // An earlier PDF under the same name: it must survive unchanged, which means the new pages
        // may not be written straight over it.
        m_folder->write(QStringLiteral("saida.pdf"), "%PDF-earlier");
        // Starts as Done, the opposite of what is expected, so the check below holds only if
        // toPdf() really reports a failure.
        ReportOutput::Outcome outcome = ReportOutput::Outcome::Done;
        {
            // The fault is confined to this block, so that reading the file back and listing the
            // folder happen after it has ended.
            const test::SyncFault fault(test::SyncFault::files());
            outcome = ReportPrintJob(*m_context, report).toPdf(pdf);
        }
        QCOMPARE(outcome, ReportOutput::Outcome::Failed);
        QCOMPARE(m_messages.texts(),
                 QStringList{ReportPrintJob::pdfFailed(pdf, QString::fromLocal8Bit(std::strerror(EIO)))});
        QCOMPARE(m_folder->read(QStringLiteral("saida.pdf")), QByteArray("%PDF-earlier"));
        // Lists hidden files as well, and any name beginning with "saida.pdf", so that a temporary
        // file left beside the real one would be noticed.
        QCOMPARE(QDir(m_folder->path()).entryList({u"saida.pdf*"_qs}, QDir::Files | QDir::Hidden),
                 QStringList{u"saida.pdf"_qs});
    }

    // Cancels the PDF dialog that takes the place of printing. The title tells this dialog from
    // the one of the PDF button, and m_drawn still holding just page 1 shows that no page was
    // drawn for a job that was called off.
    void printingWithoutPrinterOffersPdf()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed on this machine");
        const auto window = open(2);
        QString title;
        whenDialogOpens([&](QDialog *dialog) {
            title = dialog->windowTitle();
            dialog->reject();
        });
        window->findChild<QPushButton *>("cmdImprimir")->click();
        QCOMPARE(title, ReportPrintJob::kNoPrinterPdfTitle);
        QCOMPARE(m_drawn, QList<int>{1});
        QVERIFY(m_messages.shown().isEmpty());
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("TESTE.pdf"))));
    }
};

QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
