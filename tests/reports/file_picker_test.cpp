/*
 * Tests FilePicker without its window: which folder a mode reads, how the files are listed and
 * chosen, what the action asks for and what happens to the file afterwards. Control follows the
 * order the screen uses: listing, choose, act, then closed with the result of the screen that was
 * opened. The helpers chosen and act wrap these steps, while the fixture records messages and
 * screen requests for comparison. Most tests are tables whose rows give the files, the scripted
 * answer and the exact texts expected.
 */
#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "reports/ChosenFile.h"
#include "reports/FilePicker.h"
#include "reports/HeaderNumber.h"
#include "reports/LotDebitsCheck.h"
#include "support/ReportData.h"
#include "support/ScreenModeName.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace zel;

namespace {

const QString kCompanyFolder = QStringLiteral("Remessas/CV123456");

// A header record "A" of 150 characters: agreement code from position 3,
// sequence number at 74-79.
QByteArray header(const QByteArray &nsa, const QByteArray &agreement = "1234")
{
    // The blanks set the length at 150 and each field overwrites just its own size, so a longer or
    // shorter agreement does not move the number. The Z line after it gives the file a second
    // record.
    QByteArray line(150, ' ');
    line.replace(0, 2, "A1");
    line.replace(2, agreement.size(), agreement);
    line.replace(73, nsa.size(), nsa);
    return line + "\r\nZ000002\r\n";
}

// The screen, its mode and the number read from the chosen file's header, if any.
QString describe(const ScreenRequest &request)
{
    // The form is screen|mode|number. A number of 0 counts as none and is left out, and a mode
    // without a name leaves its place empty, so a borderô of lot 7 reads as the screen's name
    // followed by ||7.
    QString text = request.screen + u'|' + test::screenModeName(request.mode);
    if (const qint32 number = request.argumentAs<ChosenFile>().number)
        text += u'|' + QString::number(number);
    return text;
}

} // namespace

// The fixture is a private base beside QObject, which moc needs first. Its m_folder, m_context,
// m_messages and m_screens are the state the helpers and the tests share, set up again by init for
// each data row.
class FilePickerTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private:
    // Writes `relative` under the program folder, modified at `modified`.
    void file(const QString &relative, const QDateTime &modified, const QByteArray &bytes = "x\r\n")
    {
        // The time is set last because writing would bring it back to the present. ReadWrite opens
        // the file without truncating it, so the bytes just written stay. The function returns
        // void because QVERIFY leaves with a plain return.
        m_folder->write(relative, bytes);
        QFile written(m_folder->file(relative));
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    // For the tests in which the time does not matter: the files all fall on the same instant, so
    // their order in the list depends on their names alone.
    void file(const QString &relative, const QByteArray &bytes) { file(relative, kDay, bytes); }
    bool exists(const QString &relative) const { return QFileInfo::exists(m_folder->file(relative)); }
    // A picker in `mode` (the request's mode, as the menu sends it) whose list
    // was read, with the file `name` chosen.
    FilePicker chosen(FilePicker::Mode mode, const QString &name)
    {
        // listing is called for its effect, since choose looks only among the names last read. The
        // result of choose is dropped: a name that matches nothing shows up in the test as a
        // warning among the messages.
        FilePicker picker(*m_context, mode);
        picker.listing();
        picker.choose(name);
        return picker;
    }
    // The action as its screen runs it: the screen the picker asks for opens,
    // and the picker is handed back what it handed back.
    void act(FilePicker &picker)
    {
        // An empty optional means that the picker gave a message instead of asking for a screen;
        // closed is then not called, so nothing is moved. Otherwise the recorder's result, with
        // its emptyCritique flag, goes back to the picker.
        if (const std::optional<ScreenRequest> next = picker.act())
            picker.closed(m_screens.open(*next));
    }
    // Lets a test pass a temporary picker. Inside the body the parameter has a name and is an
    // lvalue, so the call goes to the overload above and does not recurse.
    void act(FilePicker &&picker) { act(picker); }
    QStringList requests() const
    {
        QStringList made;
        for (const ScreenRequest &request : m_screens.requests())
            made << describe(request);
        return made;
    }

    // Hour 9, minute 5 and second 7 are single digits, so the expected 09:05:07 also checks the
    // padding with zeros.
    const QDateTime kDay{QDate(2026, 12, 30), QTime(9, 5, 7)};

private slots:
    // Folder, data and session come in this order because each uses the one before. The three
    // folders are made here so that only the tests about a missing folder have to remove one.
    void init()
    {
        newFolder();
        m_folder->sql(test::kTwoCompaniesSharingNumbers);
        for (const QString &folder : {kCompanyFolder, QStringLiteral("Ret_Proc"), QStringLiteral("Reimpressao")})
            QVERIFY(QDir(m_folder->path()).mkpath(folder));
        openSession();
        m_context->useCompany({.code = 1, .agreement = QStringLiteral("123456")});
        m_context->useParameters({.reprints = m_folder->file(QStringLiteral("Reimpressao"))});
    }
    void cleanup() { closeSession(); }

    // The row names are the numbers of the modes. Both remittance modes read the folder of the
    // agreement in use, two return modes read Ret_Proc, and the reprint reads the folder set in
    // the parameters.
    void folderAndCaptionOfEachMode_data()
    {
        QTest::addColumn<FilePicker::Mode>("mode");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << FilePicker::Mode::ConsultarRemessa << kCompanyFolder << "&Editar";
        QTest::newRow("2") << FilePicker::Mode::ConsultarRetorno << "Ret_Proc"
                           << "&Editar";
        QTest::newRow("3") << FilePicker::Mode::Bordero << kCompanyFolder << "&Imprimir";
        QTest::newRow("4") << FilePicker::Mode::Critica << "Ret_Proc"
                           << "&Imprimir";
        QTest::newRow("5") << FilePicker::Mode::Reimpressao << "Reimpressao"
                           << "&Reimprimir";
    }
    // The caption is compared without the key: the screen adds the line < F10 > itself, as its own
    // test shows.
    void folderAndCaptionOfEachMode()
    {
        QFETCH(FilePicker::Mode, mode);
        QFETCH(QString, folder);
        QFETCH(QString, caption);
        const FilePicker picker(*m_context, mode);
        QCOMPARE(picker.folder(), m_folder->file(folder));
        QCOMPARE(picker.actionCaption(), caption);
    }

    // Newest day first; within a day names descending whatever the hour;
    // names padded to one past the longest. Returns list only their three kinds.
    void listingNewestFirst_data()
    {
        // The padding can be counted: DAAB0007.Txt.bak has 16 characters, so the dates start after
        // 17, and DAAB0010.txt gets five blanks. Among the returns the longest name has 12, so the
        // dates start after 13. Names compare by character code, which puts DAAB0007.txt above
        // DAAB0007.Txt.bak, because a small t comes after a capital one.
        QTest::addColumn<FilePicker::Mode>("mode");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("remittances") << FilePicker::Mode::ConsultarRemessa
                                     << QStringList{u"DAAB0010.txt     31/12/2026 08:00:00"_qs,
                                                    u"LEIAME           30/12/2026 09:05:07"_qs,
                                                    u"DAAB0009.txt     30/12/2026 08:05:07"_qs,
                                                    u"DAAB0007.txt     30/12/2026 09:05:07"_qs,
                                                    u"DAAB0007.Txt.bak 30/12/2026 09:05:07"_qs,
                                                    u"DAAB0001.txt     01/01/2026 23:59:59"_qs};
        // The comparison is of text and not of numbers: at the seventh character the 3 of RET0003
        // beats the 1 of RET00012, so the latter comes last although its file is an hour newer.
        QTest::newRow("returns") << FilePicker::Mode::ConsultarRetorno
                                 << QStringList{u"RET0003.Rap  30/12/2026 09:05:07"_qs,
                                                u"RET0003.DBT  30/12/2026 09:05:07"_qs,
                                                u"RET00012.Dbt 30/12/2026 10:05:07"_qs};
    }
    void listingNewestFirst()
    {
        QFETCH(FilePicker::Mode, mode);
        QFETCH(QStringList, lines);
        // DAAB0009.txt is an hour older than DAAB0007.txt and still has to stand above it, which
        // shows that the hour plays no part. The name beginning with a dot is in none of the
        // expected lists.
        for (const QString &name :
             {u"DAAB0007.txt"_qs, u"DAAB0009.txt"_qs, u"DAAB0007.Txt.bak"_qs, u"LEIAME"_qs, u".DAAB0011.txt"_qs})
            file(kCompanyFolder + u'/' + name, kDay.addSecs(name == u"DAAB0009.txt" ? -3600 : 0));
        // These two separate day from hour: the newest day has an early hour and must come first,
        // the oldest has the last second of its day and must come last.
        file(kCompanyFolder + QStringLiteral("/DAAB0010.txt"), QDateTime(QDate(2026, 12, 31), QTime(8, 0)));
        file(kCompanyFolder + QStringLiteral("/DAAB0001.txt"), QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59)));
        // The .Cad and .txt files are there to be left out, while .DBT in capitals must be kept,
        // so the kind is recognised in any letter case.
        for (const QString &name :
             {u"RET0003.DBT"_qs, u"RET0003.Rap"_qs, u"RET00012.Dbt"_qs, u"RET0003.Cad"_qs, u"RET0003.txt"_qs})
            file(QStringLiteral("Ret_Proc/") + name, name == u"RET00012.Dbt" ? kDay.addSecs(3600) : kDay);
        // A folder with the name of a text file, which the listing must not take for a file.
        QVERIFY(QDir(m_folder->path()).mkpath(kCompanyFolder + QStringLiteral("/sub.txt")));

        FilePicker picker(*m_context, mode);
        QCOMPARE(picker.listing(), lines);
    }

    // A line names its file whatever the length of its name, blanks in it or
    // a name it begins included; a line naming no file of the list warns and
    // leaves no file chosen.
    void choosingALine_data()
    {
        QTest::addColumn<FilePicker::Mode>("mode");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("chosen"); // empty: the warning
        QTest::newRow("remittance among longer names")
            << FilePicker::Mode::ConsultarRemessa << "DAAB0007.txt           30/12/2026 09:05:07"
            << "DAAB0007.txt";
        QTest::newRow("remittance, other case")
            << FilePicker::Mode::ConsultarRemessa << "DAAB0008.TXT 30/12/2026 09:05:07"
            << "DAAB0008.TXT";
        QTest::newRow("a file of no extension")
            << FilePicker::Mode::ConsultarRemessa << "LEIAME-DO-LOTE 30/12/2026 09:05:07"
            << "LEIAME-DO-LOTE";
        QTest::newRow("return of 11 characters")
            << FilePicker::Mode::ConsultarRetorno << "RET0003.Dbt  30/12/2026 09:05:07"
            << "RET0003.Dbt";
        QTest::newRow("return of 12 characters")
            << FilePicker::Mode::ConsultarRetorno << "RET00012.Dbt 30/12/2026 09:05:07"
            << "RET00012.Dbt";
        QTest::newRow("return of 8 characters")
            << FilePicker::Mode::ConsultarRetorno << "RET9.Dbt       30/12/2026 09:05:07"
            << "RET9.Dbt";
        // This name and the next test the choice between two candidates. The line here goes on
        // with a date after the name, so the longer file again_RET1.Dbt 2.Dbt does not match it.
        QTest::newRow("a name that begins another")
            << FilePicker::Mode::ConsultarRetorno << "again_RET1.Dbt 30/12/2026 09:05:07"
            << "again_RET1.Dbt";
        // This line also begins with again_RET1.Dbt and a blank, so both files fit. The longer
        // name has to win, or the action would work on the wrong file.
        QTest::newRow("the longer of the two")
            << FilePicker::Mode::ConsultarRetorno << "again_RET1.Dbt 2.Dbt 30/12/2026 09:05:07"
            << "again_RET1.Dbt 2.Dbt";
        QTest::newRow("a file gone since the listing")
            << FilePicker::Mode::ConsultarRetorno << "RET0004.Dbt  30/12/2026 09:05:07"
            << "";
        // RET00 begins two names of the folder but is not a whole name, so a match on the
        // beginning alone must not be accepted.
        QTest::newRow("a name's beginning only") << FilePicker::Mode::ConsultarRetorno << "RET00 30/12/2026 09:05:07"
                                                 << "";
    }
    void choosingALine()
    {
        QFETCH(FilePicker::Mode, mode);
        QFETCH(QString, line);
        QFETCH(QString, chosen);
        for (const QString &name : {u"DAAB0007.txt"_qs, u"DAAB0008.TXT"_qs, u"LEIAME-DO-LOTE"_qs})
            file(kCompanyFolder + u'/' + name, "");
        for (const QString &name :
             {u"RET0003.Dbt"_qs, u"RET00012.Dbt"_qs, u"RET9.Dbt"_qs, u"again_RET1.Dbt"_qs, u"again_RET1.Dbt 2.Dbt"_qs})
            file(QStringLiteral("Ret_Proc/") + name, "");
        FilePicker picker(*m_context, mode);
        picker.listing();
        // A valid choice is made first so that the failing rows prove something: selected() must
        // become empty after a bad line, not merely stay empty.
        QVERIFY(picker.choose(mode == FilePicker::Mode::ConsultarRemessa ? u"DAAB0007.txt 30/12/2026"_qs
                                                                         : u"RET0003.Dbt 30/12/2026"_qs));

        QCOMPARE(picker.choose(line), !chosen.isEmpty());
        QCOMPARE(picker.selected(), chosen);
        if (!chosen.isEmpty()) {
            QVERIFY(m_messages.shown().isEmpty());
            return;
        }
        // Comparing the whole list proves that the warning comes once and that the valid choice
        // before it gave no message.
        QCOMPARE(m_messages.texts(), QStringList{FilePicker::kInvalidLine});
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Exclamation);
        QCOMPARE(m_messages.shown().first().title, kAppTitle);
    }

    // Every line of a real listing chooses its own file, and the file chosen
    // stays chosen, on its new line, when the folder is read again.
    void everyListedLineChoosesItsFile()
    {
        for (const QString &name : {u"RET9.Dbt"_qs, u"again_RET1.Dbt"_qs, u"RET0003.Dbt"_qs, u"BANCO.Rel"_qs})
            file(QStringLiteral("Ret_Proc/") + name, "");
        // The critique lists a .Dbt only when it is recorded as applied, so these names get rows.
        // RET0003.Dbt has its row in the fixture's data, and BANCO.Rel needs none. RET0010.Dbt is
        // recorded now but written only later in the test.
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Retornos (RT_Cod_Emp, RT_Nm_Arquivo, RT_Nm_Arq_Proc) VALUES"
                                     " (1, 'RET9.Dbt', 'RET9.Dbt'), (1, 'again_RET1.Dbt', 'again_RET1.Dbt'),"
                                     " (1, 'RET0010.Dbt', 'RET0010.Dbt')"));
        FilePicker picker(*m_context, FilePicker::Mode::Critica);
        const QStringList lines = picker.listing();
        QCOMPARE(lines.size(), 4);
        for (const QString &line : lines) {
            QVERIFY(picker.choose(line));
            // The blank after the name matters: with it the check fails if only the beginning of a
            // longer name was chosen.
            QVERIFY2(line.startsWith(picker.selected() + u' '), qPrintable(line));
            QCOMPARE(picker.selectedLine(), int(lines.indexOf(line)));
        }
        // The loop ended on the last line, so the first is chosen again. The new file is a day
        // newer and takes row 0, which pushes the chosen file to row 1; a picker that kept the row
        // instead of the name would now point at the wrong file.
        QVERIFY(picker.choose(lines.first()));
        const QString kept = picker.selected();
        file(QStringLiteral("Ret_Proc/RET0010.Dbt"), kDay.addDays(1), "");
        const QStringList again = picker.listing();
        QCOMPARE(picker.selected(), kept);
        QVERIFY(again.at(picker.selectedLine()).startsWith(kept + u' '));
        QVERIFY(m_messages.shown().isEmpty());
    }

    // A return kept in Ret_Proc without being applied (the same bytes as one
    // applied before) has no critique: the critique and its reprint offer
    // only the returns applied, in any letter case, and every bank report;
    // the viewer lists every file.
    void critiqueOffersOnlyAppliedReturns_data()
    {
        QTest::addColumn<FilePicker::Mode>("mode");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("names");
        const QStringList applied{u"ret0003b.DBT"_qs, u"RET0003.Dbt"_qs, u"BANCO.Rel"_qs, u"BANCO.Rap"_qs};
        QTest::newRow("critique") << FilePicker::Mode::Critica << "Ret_Proc" << applied;
        QTest::newRow("reprint") << FilePicker::Mode::Reimpressao << "Reimpressao" << applied;
        // The unapplied return belongs at index 2: the dot in RET0003.Dbt has a higher code than
        // the hyphen in RET0003-2.Dbt, so in descending order the hyphen comes second. The two mid
        // calls leave the other names in their order.
        QTest::newRow("viewer") << FilePicker::Mode::ConsultarRetorno << "Ret_Proc"
                                << applied.mid(0, 2) + QStringList{u"RET0003-2.Dbt"_qs} + applied.mid(2);
    }
    void critiqueOffersOnlyAppliedReturns()
    {
        QFETCH(FilePicker::Mode, mode);
        QFETCH(QString, folder);
        QFETCH(QStringList, names);
        // The files have identical contents, so the listing can tell them apart only by name, kind
        // and the recorded returns, not by the header.
        for (const QString &name :
             {u"RET0003.Dbt"_qs, u"RET0003-2.Dbt"_qs, u"ret0003b.DBT"_qs, u"BANCO.Rel"_qs, u"BANCO.Rap"_qs})
            file(folder + u'/' + name, header("000003"));
        FilePicker picker(*m_context, mode);
        QStringList listed;
        // The name is the part before the first blank, which works here because none of these
        // names contains one.
        for (const QString &line : picker.listing())
            listed << line.section(u' ', 0, 0);
        QCOMPARE(listed, names);
        QVERIFY(m_messages.shown().isEmpty());
    }

    // A missing folder is made after asking; refused, the window closes, but
    // the reprint picker stays open with an empty list. A folder of another
    // letter case is the folder.
    void missingFolder_data()
    {
        QTest::addColumn<FilePicker::Mode>("mode");
        QTest::addColumn<QString>("onDisk"); // the folder's name as it stands, empty when missing
        QTest::addColumn<int>("answer");     // Answer, -1 when nothing is asked
        QTest::addColumn<int>("opening");
        QTest::addColumn<QStringList>("messages");
        // PROGRAM stands for the path of the program folder, which differs between runs; the test
        // puts it in place of the real path before comparing.
        const QString company = QStringLiteral("PROGRAM/Remessas/CV123456");
        const QString processed = QStringLiteral("PROGRAM/Ret_Proc");
        const int ready = int(FilePicker::Opening::Ready);
        const int yes = int(Answer::Yes);
        const int no = int(Answer::No);
        // A yes leaves the question as the only message. A no adds a second text, saying which
        // process cannot go on, and the opening then depends on the mode.
        QTest::newRow("1, made") << FilePicker::Mode::ConsultarRemessa << "" << yes << ready
                                 << QStringList{"Atenção, diretório remessa " + company
                                                + " foi removido ou renomeado. Quer que crie um novo ditório vazio?"};
        QTest::newRow("3, refused")
            << FilePicker::Mode::Bordero << "" << no << int(FilePicker::Opening::Close)
            << QStringList{"Atenção, diretório remessa " + company
                               + " foi removido ou renomeado. Quer que crie um novo ditório vazio?",
                           "Processo de leitura de remessa não poderá ser feito sem o diretório " + company
                               + ". Retorne com o diretório. Processo de geração da remessa cancelado."};
        QTest::newRow("2, made") << FilePicker::Mode::ConsultarRetorno << "" << yes << ready
                                 << QStringList{"Atenção, diretório retorno " + processed
                                                + " foi removido ou renomeado. Quer que crie um novo ditório vazio?"};
        QTest::newRow("4, refused")
            << FilePicker::Mode::Critica << "" << no << int(FilePicker::Opening::Close)
            << QStringList{"Atenção, diretório retorno " + processed
                               + " foi removido ou renomeado. Quer que crie um novo ditório vazio?",
                           "Processo de leitura do retorno processado não poderá ser feito sem o diretório " + processed
                               + ". Retorne com o diretório. Processo de leitura do retorno processado foi cancelado."};
        const QString reprintQuestion =
            QStringLiteral("Atenção. O diretório de reimpressão dos arquivos definido na tela de Parâmetros foi "
                           "removido ou renomeado. Quer que crie um novo ditório vazio?");
        QTest::newRow("5, made") << FilePicker::Mode::Reimpressao << "" << yes << ready << QStringList{reprintQuestion};
        QTest::newRow("5, refused: stays open, empty")
            << FilePicker::Mode::Reimpressao << "" << no << int(FilePicker::Opening::EmptyList)
            << QStringList{reprintQuestion,
                           "Processo reimpressão não poderá ser feito sem o diretório de Reimpressão."
                           " Retorne com o diretório. Processo de Reimpressão cancelado."};
        // Here the folder exists under another letter case. Nothing may be asked, and the file
        // inside must be found, which the count of one line checks at the end.
        QTest::newRow("ret_proc in lower case")
            << FilePicker::Mode::Critica << "ret_proc" << -1 << ready << QStringList{};
        QTest::newRow("company folder in lower case")
            << FilePicker::Mode::Bordero << "remessas/cv123456" << -1 << ready << QStringList{};
        QTest::newRow("reprint folder in capitals")
            << FilePicker::Mode::Reimpressao << "REIMPRESSAO" << -1 << ready << QStringList{};
    }
    void missingFolder()
    {
        QFETCH(FilePicker::Mode, mode);
        QFETCH(QString, onDisk);
        QFETCH(int, answer);
        QFETCH(int, opening);
        QFETCH(QStringList, messages);
        const QString listed = FilePicker(*m_context, mode).folder();
        // Takes the first folder below the program folder: Remessas/CV123456 gives Remessas.
        // Removing the whole branch matters for the rows in lower case, where a leftover Remessas
        // beside remessas would still be found. The + 1 skips the separator after the path.
        const QString top = listed.mid(m_folder->path().size() + 1).section(u'/', 0, 0);
        QVERIFY(QDir(m_folder->file(top)).removeRecursively());
        if (!onDisk.isEmpty()) {
            QVERIFY(QDir(m_folder->path()).mkpath(onDisk));
            file(onDisk + QStringLiteral("/RET0003.Dbt"), "");
        }
        // The recorder gets an answer only when a question is expected; -1 is not a value of
        // Answer and must not be cast to it.
        if (answer >= 0)
            m_messages.setNextAnswer(Answer(answer));

        FilePicker picker(*m_context, mode);
        QCOMPARE(int(picker.checkFolder()), opening);
        QCOMPARE(m_messages.texts().replaceInStrings(m_folder->path(), u"PROGRAM"_qs), messages);
        if (answer >= 0)
            QCOMPARE(m_messages.shown().first().title, u"Diretório não encontrado"_qs);
        // folder() is asked again after the check, so it must lead to a real directory both when
        // the folder was just made and when it stands in another letter case. After a refusal
        // there is none.
        QCOMPARE(QFileInfo(picker.folder()).isDir(), opening == int(FilePicker::Opening::Ready));
        // A folder just made is empty and a missing one lists nothing, so both give 0; a folder
        // found on disk holds the one file written above.
        QCOMPARE(picker.listing().size(), onDisk.isEmpty() ? 0 : 1);
    }

    // The reprint folder gone since the last opening and not made again: the
    // file chosen then is chosen no more, as the list shows nothing.
    void aRefusedReprintFolderLeavesNoFileChosen()
    {
        file(QStringLiteral("Reimpressao/RET0003.Dbt"), header("000003"));
        FilePicker picker = chosen(FilePicker::Mode::Reimpressao, QStringLiteral("RET0003.Dbt"));
        QCOMPARE(picker.selected(), u"RET0003.Dbt"_qs);
        // The folder disappears after the choice was made, so the picker still holds a name from
        // its earlier reading. checkFolder has to drop it, or the action would go on with a file
        // that the empty list no longer shows.
        QVERIFY(QDir(m_folder->file(QStringLiteral("Reimpressao"))).removeRecursively());
        m_messages.setNextAnswer(Answer::No);
        QCOMPARE(picker.checkFolder(), FilePicker::Opening::EmptyList);
        QVERIFY(picker.selected().isEmpty());
        act(picker);
        QCOMPARE(m_messages.texts().last(), u"Selecione um arquivo para reimprimir..."_qs);
        QVERIFY(m_screens.requests().isEmpty());
    }

    void nothingChosen_data()
    {
        // The verb in the message follows the mode in the same way as the caption: editar,
        // imprimir or reimprimir.
        QTest::addColumn<FilePicker::Mode>("mode");
        QTest::addColumn<QString>("verb");
        QTest::newRow("1") << FilePicker::Mode::ConsultarRemessa << "editar";
        QTest::newRow("2") << FilePicker::Mode::ConsultarRetorno << "editar";
        QTest::newRow("3") << FilePicker::Mode::Bordero << "imprimir";
        QTest::newRow("4") << FilePicker::Mode::Critica << "imprimir";
        QTest::newRow("5") << FilePicker::Mode::Reimpressao << "reimprimir";
    }
    void nothingChosen()
    {
        QFETCH(FilePicker::Mode, mode);
        QFETCH(QString, verb);
        // The picker is neither listed nor given a choice, so act must stop at its first check,
        // before it reads any file.
        act(FilePicker(*m_context, mode));
        QCOMPARE(m_messages.texts(), QStringList{"Selecione um arquivo para " + verb + "..."});
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
        QCOMPARE(m_messages.shown().first().title, kTitleMensagem);
        QVERIFY(m_screens.requests().isEmpty());
    }

    void viewerIsToldTheFileAndTheMode_data()
    {
        QTest::addColumn<FilePicker::Mode>("mode");
        QTest::addColumn<QString>("relative");
        QTest::newRow("remittance") << FilePicker::Mode::ConsultarRemessa << kCompanyFolder + "/DAAB0007.txt";
        QTest::newRow("return") << FilePicker::Mode::ConsultarRetorno << "Ret_Proc/RET0003.Rel";
    }
    void viewerIsToldTheFileAndTheMode()
    {
        QFETCH(FilePicker::Mode, mode);
        QFETCH(QString, relative);
        file(relative, header("000007"));
        // The trailing blank makes the bare name look like the beginning of a line. The header
        // carries number 7, yet the expected request has no third part: the viewer is told the
        // file and the mode, and no number.
        act(chosen(mode, QFileInfo(relative).fileName() + u' '));
        QCOMPARE(requests(), QStringList{ScreenNames::Form3 + u'|' + test::screenModeName(mode)});
        const ChosenFile told = m_screens.requests().first().argumentAs<ChosenFile>();
        QCOMPARE(told.name, QFileInfo(relative).fileName());
        QVERIFY(!told.reprinting);
    }

    // The lot number comes from the header; the lot of the company in use
    // is checked, and only a sound lot opens its borderô. A header that
    // cannot be read gives its message, never a crash.
    void bordero_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("opened");
        const QStringList invalid{HeaderNumber::kInvalid};
        // The two bars enclose an empty mode name, and 000007 in the header arrives as the number
        // 7.
        const QString opened = ScreenNames::DataReport4 + QStringLiteral("||7");
        QTest::newRow("sound lot") << header("000007") << "" << QStringList{} << QStringList{opened};
        // Company 1 is in use. Its lot 7 is sound and the same number of company 2 is spoiled, so
        // a check that left out the company would refuse this lot.
        QTest::newRow("the other company's lot of that number is not checked")
            << header("000007") << "UPDATE ZEL_Remessas SET RM_Dta_Vencimento = '' WHERE RM_Cod_Emp = 2"
            << QStringList{} << QStringList{opened};
        // Two records of the lot are spoiled in different ways, one in its value and one in its
        // date. Only the missing date is reported, and the message stops the borderô from opening.
        QTest::newRow("no due date and no value: the date, and no borderô")
            << header("000007")
            << "UPDATE ZEL_Remessas SET RM_Vlr_Debito = 'x' WHERE RM_Cta_Corrente = '1.000.001';"
               "UPDATE ZEL_Remessas SET RM_Dta_Vencimento = NULL WHERE RM_Cta_Corrente = '1.000.003'"
            << QStringList{"Lote nº: 7\r" + LotDebitsCheck::kNoDueDate
                           + "\rPor favor, corrija o problema e tente novamente."}
            << QStringList{};
        QTest::newRow("a lot of no record opens an empty borderô")
            << header("000042") << "" << QStringList{} << QStringList{ScreenNames::DataReport4 + "||42"};
        // The line ends long before the 74th character, so there is no number to read; this gives
        // the same message as letters in the number or an empty file.
        QTest::newRow("short header") << QByteArray("A1123456 EMPRESA\r\n") << "" << invalid << QStringList{};
        QTest::newRow("letters in the number") << header("0000A7") << "" << invalid << QStringList{};
        QTest::newRow("empty file") << QByteArray() << "" << invalid << QStringList{};
        QTest::newRow("file gone since the listing")
            << QByteArray("gone") << ""
            << QStringList{"53 - Arquivo não encontrado: PROGRAM/" + kCompanyFolder + "/DAAB0007.txt"} << QStringList{};
    }
    void bordero()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, change);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, opened);
        file(kCompanyFolder + QStringLiteral("/DAAB0007.txt"), bytes);
        if (!change.isEmpty())
            m_folder->sql(change);
        FilePicker picker = chosen(FilePicker::Mode::Bordero, QStringLiteral("DAAB0007.txt 30/12/2026"));
        // The bytes "gone" are a signal to the test. The file has to exist while it is listed and
        // chosen, and is removed just before the action, which then meets the missing file itself.
        if (bytes == "gone")
            QVERIFY(QFile::remove(m_folder->file(kCompanyFolder + QStringLiteral("/DAAB0007.txt"))));

        act(picker);
        QCOMPARE(m_messages.texts().replaceInStrings(m_folder->path(), u"PROGRAM"_qs), messages);
        QCOMPARE(requests(), opened);
        if (!opened.isEmpty())
            QCOMPARE(m_screens.requests().first().argumentAs<ChosenFile>().name, u"DAAB0007.txt"_qs);
    }

    // After frmRetorno closes, the critique's file moves to the reprint
    // folder: never before its copy is whole, never when the critique was
    // empty or the reprint folder is Ret_Proc itself.
    void critiqueMovesThePrintedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("emptyCritique");
        QTest::addColumn<QString>("reprint"); // the reprint folder under the program folder
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("moved");
        const QByteArray dbt = header("000003");
        // The rows combine three things: whether the name is a .Dbt, whose header is read, whether
        // the critique came out empty, and where the reprint folder lies. Only the last column
        // tells whether the file must have left Ret_Proc.
        QTest::newRow("a .Dbt printed") << "RET0003.Dbt" << dbt << false << "Reimpressao" << QStringList{} << true;
        QTest::newRow("a .Dbt of an empty critique stays")
            << "RET0003.Dbt" << dbt << true << "Reimpressao" << QStringList{} << false;
        QTest::newRow("a .Rel moves") << "RET0003.Rel" << QByteArray("RELATORIO\r\n") << false << "Reimpressao"
                                      << QStringList{} << true;
        QTest::newRow("an empty .Rap moves")
            << "RET0003.Rap" << QByteArray() << false << "Reimpressao" << QStringList{} << true;
        // The folder is given in capitals, so it has to be recognised as Ret_Proc despite the
        // letter case. Copying a file onto itself and then removing it would lose it.
        QTest::newRow("reprint folder is Ret_Proc")
            << "RET0003.Dbt" << dbt << false << "RET_PROC" << QStringList{} << false;
        QTest::newRow("the copy fails: the file stays")
            << "RET0003.Rel" << QByteArray("RELATORIO\r\n") << false << "Reimpressao"
            << QStringList{"75 - Não foi possível copiar o arquivo PROGRAM/Ret_Proc/RET0003.Rel para "
                           "PROGRAM/Reimpressao/ret0003.rel: é uma pasta, não um arquivo."}
            << false;
        // No folder of this name is made, so the move fails. frmRetorno has already opened by
        // then, and the test still expects its request.
        QTest::newRow("reprint folder gone: the file stays")
            << "RET0003.Dbt" << dbt << false << "Apagada" << QStringList{"76 - Caminho não encontrado: PROGRAM/Apagada"}
            << false;
        // The number 000003 is valid and only the agreement is not, so a sound number alone does
        // not let the header pass. This is the one row in which no screen opens.
        QTest::newRow("letters in the agreement of a .Dbt header")
            << "RET0003.Dbt" << header("000003", "12AB") << false << "Reimpressao"
            << QStringList{HeaderNumber::kInvalid} << false;
    }
    void critiqueMovesThePrintedFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, emptyCritique);
        QFETCH(QString, reprint);
        QFETCH(QStringList, messages);
        QFETCH(bool, moved);
        file(QStringLiteral("Ret_Proc/") + name, bytes);
        // A folder where the copy would go makes the copy fail.
        if (!messages.isEmpty() && messages.first().startsWith(u"75"))
            QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("Reimpressao/ret0003.rel")));
        // Replaces the reprint folder set by init, and must come before the picker is used,
        // because the move reads it from the context.
        m_context->useParameters({.reprints = m_folder->file(reprint)});
        // Plays the part of frmRetorno: the recorder gives this result back, act hands it to
        // closed, and the emptyCritique flag decides there whether the file may move.
        m_screens.setAction([&](const ScreenRequest &) {
            ScreenResult shown(true);
            shown.emptyCritique = emptyCritique;
            return shown;
        });

        act(chosen(FilePicker::Mode::Critica, name + QStringLiteral(" 30/12/2026")));
        QStringList shown = m_messages.texts().replaceInStrings(m_folder->path(), u"PROGRAM"_qs);
        if (!shown.isEmpty() && !messages.isEmpty() && messages.first().endsWith(u": "))
            shown.first().truncate(messages.first().size());
        QCOMPARE(shown, messages);
        // The header is read before the screen is asked for, while copy errors come after it
        // closes. Thus only the invalid header leaves the requests empty. A .Rel or .Rap has no
        // header to read, so its request carries no number.
        const bool opened = messages != QStringList{HeaderNumber::kInvalid};
        const QString number = name.endsWith(u"Dbt") ? QStringLiteral("|3") : QString();
        QCOMPARE(requests(), opened ? QStringList{ScreenNames::frmRetorno + u'|' + number} : QStringList{});
        if (opened) {
            const ChosenFile told = m_screens.requests().first().argumentAs<ChosenFile>();
            QVERIFY(!told.reprinting);
            QCOMPARE(told.name, name);
        }
        QCOMPARE(exists(QStringLiteral("Ret_Proc/") + name), !moved);
        if (moved) {
            // The bytes and the time of modification must both arrive: the list sorts and shows
            // files by that time, so a copy stamped with the present would appear under the wrong
            // day.
            QCOMPARE(m_folder->read(QStringLiteral("Reimpressao/") + name), bytes);
            QCOMPARE(QFileInfo(m_folder->file(QStringLiteral("Reimpressao/") + name)).lastModified(), kDay);
        }
        // A new picker reads the folder afresh. It finds nothing after a move and the one file
        // otherwise, so a failed move leaves the critique available for another try.
        const QStringList listed = FilePicker(*m_context, FilePicker::Mode::Critica).listing();
        QCOMPARE(listed.size(), moved ? 0 : 1);
    }

    // The reprint reads its header in the reprint folder and moves nothing.
    void reprintMovesNothing_data()
    {
        QTest::addColumn<bool>("emptyCritique");
        QTest::newRow("printed") << false;
        QTest::newRow("empty critique") << true;
    }
    void reprintMovesNothing()
    {
        QFETCH(bool, emptyCritique);
        // The file is only in the reprint folder, so the number 3 in the request can have come
        // from no other place.
        file(QStringLiteral("Reimpressao/RET0003.Dbt"), header("000003"));
        // Both values of the flag are tried because it decides the move in the critique; here
        // neither may have any effect.
        m_screens.setAction([&](const ScreenRequest &) {
            ScreenResult shown(true);
            shown.emptyCritique = emptyCritique;
            return shown;
        });
        act(chosen(FilePicker::Mode::Reimpressao, QStringLiteral("RET0003.Dbt 30/12/2026")));
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(requests(), QStringList{ScreenNames::frmRetorno + QStringLiteral("||3")});
        // The screen is the same as for the critique, and this flag in the argument is what tells
        // it that the file is being printed again.
        QVERIFY(m_screens.requests().first().argumentAs<ChosenFile>().reprinting);
        QVERIFY(exists(QStringLiteral("Reimpressao/RET0003.Dbt")));
        QVERIFY(!exists(QStringLiteral("Ret_Proc/RET0003.Dbt")));
    }
};

// Builds main for this test class. The moc output is included below because the class with
// Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(FilePickerTest)
#include "file_picker_test.moc"
