/*
 * Checks FileViewer from two sides. The static cut() is given single lines and must pick a tab
 * from the first character and split the rest into captioned boxes. Viewer objects are given whole
 * files written to a test folder, and load() must put their lines into a table of the import
 * database, from which count(), line() and record() answer. The tests that load files share the
 * session opened in init(), so the folder, the company in use and the recorded messages start anew
 * for each run. Some checks read the table through a connection of their own, to tell what was
 * stored from what the viewer reports.
 */
#include "app/AppContext.h"
#include "database/Database.h"
#include "database/ImportDatabase.h"
#include "database/ScopedConnection.h"
#include "reports/FileViewer.h"
#include "support/Fixtures.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QSqlQuery>
#include <QtTest>

using namespace zel;

namespace {

// The QString constructor used here takes the count first and the character second, the reverse of
// this helper's parameters.
QString pad(QChar c, int width)
{
    return QString(width, c);
}

// Takes the values in box order, without their captions, so one comparison covers cut positions,
// order and number of boxes.
QStringList valuesOf(const ViewerRecord &record)
{
    QStringList values;
    for (const ViewerField &field : record.fields)
        values << field.value;
    return values;
}

// The value of the first box with that caption.
QString valueOf(const ViewerRecord &record, const QString &caption)
{
    // The first match wins, so a caption that occurs twice in a record can only be checked through
    // valuesOf.
    for (const ViewerField &field : record.fields) {
        if (field.caption == caption)
            return field.value;
    }
    // A missing box must not come back as an empty string: some rows expect an empty value, and a
    // renamed caption would then pass unnoticed. The marker also puts the missing caption into the
    // failure output.
    return QStringLiteral("<no box %1>").arg(caption);
}

// An E line whose amount field is `amount`, and a Z line whose total is `total`.
QString debitWithAmount(const QString &amount)
{
    // The 51 blanks fill offsets 1 to 51, so a 15-character amount takes offsets 52 to 66. With
    // the rest the line comes to 1 + 51 + 15 + 2 + 60 + 16 + 4 + 1 = 150 characters. An amount of
    // another length would shift every field after it.
    return u'E' + pad(u' ', 51) + amount + QStringLiteral("03") + pad(u' ', 60) + QStringLiteral("1000000000000000")
        + pad(u' ', 4) + u'0';
}
QString trailerWithTotal(const QString &total)
{
    // The total must be 17 characters: 7 + 17 + 126 = 150.
    return QStringLiteral("Z000003") + total + pad(u' ', 126);
}

// Reads the stored lines straight from the table, past the viewer, joined with a bar: "A1|Z000002"
// is two rows. A blank row would show as two bars side by side, so test lines should hold no bar
// themselves.
QString linesTable(const QString &db)
{
    // Declared before the query, so the query is destroyed first; Qt wants no query left on a
    // connection when that connection is removed.
    const ScopedConnection connection(db, QStringLiteral("lines-check"));
    QStringList lines;
    // Without the ORDER BY, SQL promises no row order and the joined text could differ from run to
    // run.
    QSqlQuery query = Database::exec(connection.db(), QStringLiteral("SELECT Linha FROM ZEL_Linha ORDER BY rowid"));
    while (query.next())
        lines << query.value(0).toString();
    return lines.join(u'|');
}

// Serves both as the name of the fixture to read and as the name of the file written into the test
// folder.
const QString kRemittance = QStringLiteral("DAAB0007.txt");

} // namespace

// QObject has to stay the first base class, as moc requires. The session fixture is a private base
// that supplies the folder, context and messages used below. Qt Test runs the private slots as
// tests, except init, cleanup and the _data functions, which it pairs with the test of the same
// name.
class FileViewerTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private:
    // The CV123456 part must agree with the agreement number set in init();
    // loadsARemittanceAndReadsAnyLine checks that the viewer arrives at this same folder.
    QString remittanceFolder() const { return m_folder->file(QStringLiteral("Remessas/CV123456/")); }
    void writeRemittance(const QByteArray &bytes)
    {
        m_folder->write(QStringLiteral("Remessas/CV123456/") + kRemittance, bytes);
    }
    QString importDatabase() const { return m_folder->file(ImportDatabase::kFileName); }

private slots:
    // Qt Test calls this before every test function and again for every data row, so a table
    // dropped or a file renamed by one row does not reach the next. The folder comes first, then
    // the session, then the company, which needs m_context.
    void init()
    {
        newFolder();
        openSession();
        m_context->useCompany({.agreement = QStringLiteral("123456")});
    }
    // Qt Test calls this after a failed test too, so the session is closed even when a QCOMPARE
    // returns early.
    void cleanup() { closeSession(); }

    // Every field of each record kind, each holding something of its own, is
    // cut at its positions: blanks fields hold letters here so that a box
    // one position off shows.
    void cutsEachKindAtItsPositions_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("values");

        // The widths add up to 150: 1, 1, 20, 20, 3, 20, 8, 6, 2, 17 and 52. Text fields keep
        // their trailing blanks, while the date 20240305 is shown as 05/03/2024.
        QTest::newRow("A header") << u"A1"_qs + u"12345678901234567890"_qs + u"EMPRESA TESTE LTDA  "_qs + u"997"_qs
                + u"VELANTIS            "_qs + u"20240305"_qs + u"000007"_qs + u"04"_qs + u"DEBITO AUTOMATICO"_qs
                + pad(u'x', 52) << 0
                                  << QStringList{u"A"_qs,
                                                 u"1"_qs,
                                                 u"12345678901234567890"_qs,
                                                 u"EMPRESA TESTE LTDA  "_qs,
                                                 u"997"_qs,
                                                 u"VELANTIS            "_qs,
                                                 u"05/03/2024"_qs,
                                                 u"000007"_qs,
                                                 u"04"_qs,
                                                 u"DEBITO AUTOMATICO"_qs,
                                                 pad(u'x', 52)};
        // The 51 characters that E and F lines share after the kind letter and before the amount,
        // followed by the amount itself. 000000001234567 is 1234567 centavos, expected as
        // 12.345,67.
        const QString debitBody = u"CLIENTE-1"_qs + pad(u' ', 16) + u"bbbb"_qs + u"0001234566"_qs + u"cccc"_qs
            + u"20240410"_qs + u"000000001234567"_qs;
        // Fills offsets 69 to 149, after the two-digit code: 60 + 1 + 1 + 14 + 4 + 1 = 81
        // characters.
        const QString debitTail =
            u"42"_qs + pad(u' ', 58) + u"2"_qs + u"0"_qs + u"00012345678901"_qs + u"dddd"_qs + u"1"_qs;
        const QStringList debitValues = {u"CLIENTE-1"_qs + pad(u' ', 16),
                                         u"bbbb"_qs,
                                         u"0001234566"_qs,
                                         u"cccc"_qs,
                                         u"10/04/2024"_qs,
                                         u"12.345,67"_qs,
                                         u"03"_qs,
                                         u"42"_qs + pad(u' ', 58),
                                         u"2"_qs,
                                         u"0"_qs,
                                         u"00012345678901"_qs,
                                         u"dddd"_qs,
                                         u"1"_qs};
        // E and F have the same layout, so the expected boxes differ only in the kind letter and,
        // for F, in the code replaced below.
        QStringList eValues = QStringList{u"E"_qs} + debitValues;
        QTest::newRow("E debit") << u"E"_qs + debitBody + u"03"_qs + debitTail << 1 << eValues;
        QStringList fValues = QStringList{u"F"_qs} + debitValues;
        // Index 7 is the two-digit code after the amount: kind letter 0, customer 1, then bbbb 2,
        // account 3, cccc 4, date 5, amount 6. A box added before it moves this index.
        fValues[7] = u"31"_qs;
        QTest::newRow("F result") << u"F"_qs + debitBody + u"31"_qs + debitTail << 3 << fValues;
        QTest::newRow("Z trailer") << u"Z000006"_qs + u"00000000000134454"_qs + pad(u'z', 126) << 2
                                   << QStringList{u"Z"_qs, u"000006"_qs, u"1.344,54"_qs, pad(u'z', 126)};
        // The date is 29 February of a leap year, and the 97 letters after it make up one box: 1 +
        // 25 + 4 + 10 + 4 + 8 + 97 + 1 = 150.
        QTest::newRow("B option") << u"BCLIENTE-2"_qs + pad(u' ', 16) + u"bbbb"_qs + u"0012345674"_qs + u"cccc"_qs
                + u"20240229"_qs + pad(u'o', 97)
                + u"2"_qs << 4 << QStringList{u"B"_qs,       u"CLIENTE-2"_qs + pad(u' ', 16),
                                              u"bbbb"_qs,    u"0012345674"_qs,
                                              u"cccc"_qs,    u"29/02/2024"_qs,
                                              pad(u'o', 97), u"2"_qs};
        // The Ê counts as one character of the QString, so the second text is 12 + 28 = 40
        // characters wide, like the first.
        QTest::newRow("C occurrence") << u"C"_qs + pad(u'i', 25) + u"bbbb"_qs + u"0002000001"_qs + u"cccc"_qs
                + u"CONTA ENCERRADA"_qs + pad(u' ', 25) + u"AGÊNCIA 0001"_qs + pad(u' ', 28) + pad(u'q', 25) + u"0"_qs
                                      << 5
                                      << QStringList{u"C"_qs,
                                                     pad(u'i', 25),
                                                     u"bbbb"_qs,
                                                     u"0002000001"_qs,
                                                     u"cccc"_qs,
                                                     u"CONTA ENCERRADA"_qs + pad(u' ', 25),
                                                     u"AGÊNCIA 0001"_qs + pad(u' ', 28),
                                                     pad(u'q', 25),
                                                     u"0"_qs};
    }
    void cutsEachKindAtItsPositions()
    {
        QFETCH(QString, line);
        QFETCH(int, tab);
        QFETCH(QStringList, values);
        // Checks the test's own data: a miscounted pad fails here instead of looking like a wrong
        // cut.
        QCOMPARE(line.size(), 150);
        const ViewerRecord record = FileViewer::cut(line);
        QCOMPARE(record.tab, tab);
        QCOMPARE(valuesOf(record), values);
        // The empty form for a tab must offer as many boxes as a cut line of that kind, or boxes
        // would appear or vanish when a record is shown.
        QCOMPARE(record.fields.size(), FileViewer::blank(tab).fields.size());
    }

    // Amounts are read as whole centavos: seventeen digits, beyond what a
    // double holds exactly, keep their last centavo.
    void showsAmountsGroupedWithTheirCentavos_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("E thousands") << debitWithAmount(u"000000001234567"_qs) << u"Valor débito"_qs << u"12.345,67"_qs;
        QTest::newRow("E centavos only") << debitWithAmount(u"000000000000005"_qs) << u"Valor débito"_qs << u"0,05"_qs;
        QTest::newRow("E zero") << debitWithAmount(u"000000000000000"_qs) << u"Valor débito"_qs << u"0,00"_qs;
        QTest::newRow("Z total") << trailerWithTotal(u"00000000000001005"_qs) << u"Valor Total"_qs << u"10,05"_qs;
        // 99999999999999999 is above 2^53; as a double it would become 100000000000000000 and show
        // as 1.000.000.000.000.000,00.
        QTest::newRow("Z largest") << trailerWithTotal(u"99999999999999999"_qs) << u"Valor Total"_qs
                                   << u"999.999.999.999.999,99"_qs;
        // One letter among the digits leaves the whole field as it stands, with no separators; a
        // blank amount likewise stays 15 blanks and does not turn into 0,00.
        QTest::newRow("not digits") << debitWithAmount(u"00000000000012A"_qs) << u"Valor débito"_qs
                                    << u"00000000000012A"_qs;
        QTest::newRow("blanks") << debitWithAmount(pad(u' ', 15)) << u"Valor débito"_qs << pad(u' ', 15);
        // The date sits at offsets 44 to 51, where this line ends. Its parts are only reordered,
        // so month 13 and day 40 still come out as 40/13/2024.
        QTest::newRow("date not checked")
            << u"E"_qs + pad(u' ', 43) + u"20241340"_qs << u"Data Vencimento"_qs << u"40/13/2024"_qs;
    }
    void showsAmountsGroupedWithTheirCentavos()
    {
        QFETCH(QString, line);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(valueOf(FileViewer::cut(line), caption), shown);
    }

    // A line that ends early leaves the boxes past its end empty and shows a
    // field it cuts through as it stands.
    void showsAShortLine_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole field") << u"Conta Corrente"_qs << u"0001234566"_qs;
        QTest::newRow("date cut through") << u"Data Vencimento"_qs << u"2024"_qs;
        QTest::newRow("amount past the end") << u"Valor débito"_qs << QString();
        QTest::newRow("last position") << u"Código Movimento"_qs << QString();
    }
    void showsAShortLine()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        // The line is 6 + 24 + 10 + 4 + 4 = 48 characters long. The account at offsets 30 to 39 is
        // whole, the date from offset 44 has 4 of its 8 characters and so gets no slashes, and the
        // amount from offset 52 is missing.
        const ViewerRecord record = FileViewer::cut(u"ECLI-1"_qs + pad(u' ', 24) + u"0001234566    2024"_qs);
        QCOMPARE(record.tab, 1);
        QCOMPARE(valueOf(record, caption), shown);
    }

    // The kind letter must match exactly. The lower-case row has the full 150 characters, so only
    // the case of its letter can rule it out, and the empty row has no first character to look at.
    void aLineOfNoKnownKindHasNoTab_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("D record") << u"D0000000001"_qs;
        QTest::newRow("processing report line") << u"J00000720240305"_qs;
        QTest::newRow("lower case") << u"e"_qs + pad(u'0', 149);
        QTest::newRow("empty") << QString();
    }
    void aLineOfNoKnownKindHasNoTab()
    {
        QFETCH(QString, line);
        const ViewerRecord record = FileViewer::cut(line);
        // Tab 0 belongs to the A record, so "no tab" has to be -1.
        QCOMPARE(record.tab, -1);
        QVERIFY(record.fields.isEmpty());
    }

    // The remittance of the company in use, loaded into Import.Mdb and read
    // back line by line; a second load replaces the first file's lines.
    void loadsARemittanceAndReadsAnyLine()
    {
        const QByteArray bytes = test::fixtureBytes(kRemittance);
        writeRemittance(bytes);
        FileViewer viewer(*m_context, FilePickerMode::ConsultarRemessa, kRemittance);
        QCOMPARE(viewer.folder(), remittanceFolder());
        QCOMPARE(viewer.label(), kRemittance + u" - "_qs + remittanceFolder() + kRemittance);
        QVERIFY(viewer.load());
        // SkipEmptyParts drops the empty piece after a final CR LF, which is not a line. Latin-1
        // differs from Windows-1252 only in bytes 0x80 to 0x9F, so the comparison holds for a
        // fixture without those.
        const QStringList lines = QString::fromLatin1(bytes).split(u"\r\n"_qs, Qt::SkipEmptyParts);
        QCOMPARE(viewer.count(), qint64(lines.size()));
        // Out of order on purpose: a reader that could only step forward would fail when going
        // from 5 back to 0.
        for (const qint64 index : {5, 0, 3})
            QCOMPARE(viewer.line(index), lines[index]);
        QCOMPARE(viewer.record(0).tab, 0);
        QCOMPARE(valueOf(viewer.record(1), u"Valor débito"_qs), u"0,05"_qs);
        QCOMPARE(valueOf(viewer.record(5), u"Valor Total"_qs), u"1.344,54"_qs);
        // Indexes start at 0 and the trailer is at 5, so 6 is just past the end and gives an empty
        // string, with no message shown.
        QCOMPARE(viewer.line(6), QString());

        writeRemittance("A1\r\nZ000002");
        FileViewer again(*m_context, FilePickerMode::ConsultarRemessa, kRemittance);
        QVERIFY(again.load());
        QCOMPARE(again.count(), qint64(2));
        // Looks at the table itself: rows left over from the first load would show here even if
        // the viewer counted only its own.
        QCOMPARE(linesTable(importDatabase()), u"A1|Z000002"_qs);
        QCOMPARE(m_messages.texts(), QStringList());
    }

    // Lines end in CR LF, LF or CR, the last one with or without; the bytes
    // are Windows-1252.
    void readsEveryLineEnding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A CR LF pair must count as one ending; taken as two, it would store a blank row between
        // A1 and E2. In the literal, the O after \xC3 ends the escape because it is no hex digit;
        // a letter from A to F would be swallowed by it.
        QTest::newRow("CR LF") << QByteArray("A1 S\xC3O\r\nE2\r\nZ3\r\n");
        QTest::newRow("LF, last line open") << QByteArray("A1 S\xC3O\nE2\nZ3");
        QTest::newRow("CR") << QByteArray("A1 S\xC3O\rE2\rZ3\r");
    }
    void readsEveryLineEnding()
    {
        QFETCH(QByteArray, bytes);
        writeRemittance(bytes);
        FileViewer viewer(*m_context, FilePickerMode::ConsultarRemessa, kRemittance);
        QVERIFY(viewer.load());
        QCOMPARE(linesTable(importDatabase()), u"A1 SÃO|E2|Z3"_qs);
        QCOMPARE(viewer.line(0), u"A1 SÃO"_qs);
    }

    // A processed return is looked up in Ret_Proc whatever the letter case of
    // the folder and of the file's name.
    void findsAReturnInTheProcessedFolder()
    {
        m_folder->write(QStringLiteral("RET_PROC/RET0012.Dbt"), "A2\r\nF1\r\n");
        FileViewer viewer(*m_context, FilePickerMode::ConsultarRetorno, QStringLiteral("ret0012.dbt"));
        // The folder must come back spelled as it is on disk. The file is asked for in lower case
        // but written as RET0012.Dbt, so on a case-sensitive file system joining the names would
        // not find it.
        QCOMPARE(viewer.folder(), m_folder->file(QStringLiteral("RET_PROC/")));
        QVERIFY(viewer.load());
        QCOMPARE(viewer.count(), qint64(2));
        QCOMPARE(viewer.record(1).tab, 3);
    }

    // An Import.Mdb installed before it held the viewer's table gets it.
    void addsTheLinesTableToAnOlderImportDatabase()
    {
        {
            // The inner block ends this connection before the viewer loads, so the test holds no
            // connection of its own to the database while the table is created again.
            const ScopedConnection connection(importDatabase(), QStringLiteral("drop-lines"));
            Database::exec(connection.db(), QStringLiteral("DROP TABLE ZEL_Linha"));
        }
        writeRemittance("A1\r\n");
        FileViewer viewer(*m_context, FilePickerMode::ConsultarRemessa, kRemittance);
        QVERIFY(viewer.load());
        QCOMPARE(linesTable(importDatabase()), u"A1"_qs);
    }

    // An empty file is a successful load with zero lines, unlike a missing one, which makes load()
    // return false.
    void anEmptyFileHasNoLine()
    {
        writeRemittance({});
        FileViewer viewer(*m_context, FilePickerMode::ConsultarRemessa, kRemittance);
        QVERIFY(viewer.load());
        QCOMPARE(viewer.count(), qint64(0));
        QCOMPARE(viewer.line(0), QString());
    }

    // Without Import.Mdb, or with a file that cannot be read, the viewer
    // says why and holds no line; the lines of the file shown before stay
    // in the table.
    void refusesWhatItCannotLoad_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("message");
        // Tells the two message styles apart: true expects no icon and the application title,
        // false the error icon and the other title.
        QTest::addColumn<bool>("plain");
        QTest::newRow("Import.Mdb missing") << u"database"_qs << ImportDatabase::kMissing << false;
        QTest::newRow("file missing") << u"file"_qs << u"Não foi possível ler o arquivo %1: arquivo não encontrado."_qs
                                      << true;
        QTest::newRow("a folder of that name")
            << u"folder"_qs << u"Não foi possível ler o arquivo %1: é uma pasta, não um arquivo."_qs << true;
    }
    void refusesWhatItCannotLoad()
    {
        QFETCH(QString, broken);
        QFETCH(QString, message);
        QFETCH(bool, plain);
        writeRemittance("A1\r\n");
        FileViewer viewer(*m_context, FilePickerMode::ConsultarRemessa, kRemittance);
        // The first load must succeed so that the viewer holds a line; otherwise the zero count
        // checked later would prove nothing.
        QVERIFY(viewer.load());

        const QString path = remittanceFolder() + kRemittance;
        if (broken == u"database")
            QVERIFY(QFile::rename(importDatabase(), m_folder->file(QStringLiteral("Import.old"))));
        else
            QVERIFY(QFile::remove(path));
        // The file was already removed in the branch above, which frees its name for the folder.
        if (broken == u"folder")
            QVERIFY(QDir().mkdir(path));
        QVERIFY(!viewer.load());
        QCOMPARE(viewer.count(), qint64(0));
        QCOMPARE(viewer.line(0), QString());
        // Exactly one message for both loads and the calls after them: the good load says nothing,
        // and count() and line() stay silent after the failure.
        QCOMPARE(m_messages.shown().size(), 1);
        const Message &shown = m_messages.shown().first();
        QCOMPARE(shown.text, message.replace(u"%1"_qs, path));
        QCOMPARE(shown.icon, plain ? MessageIcon::None : MessageIcon::Error);
        QCOMPARE(shown.title, plain ? kAppTitle : kTitleMensagem);
        // The database has to be back under its own name before linesTable can read it.
        if (broken == u"database")
            QVERIFY(QFile::rename(m_folder->file(QStringLiteral("Import.old")), importDatabase()));
        // The viewer reports no lines, yet the row from the first load is still stored: a refused
        // load must not clear the table before it knows it can fill it.
        QCOMPARE(linesTable(importDatabase()), u"A1"_qs);
    }
};

// Runs with a QCoreApplication, so these tests need no display and must not create widgets. The
// moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(FileViewerTest)
#include "file_viewer_test.moc"
