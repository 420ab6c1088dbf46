#include "support/BatchRun.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace zel::test;

namespace {

const QString kToday = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

// A weekday at least `days` ahead: a due date no rule asks to confirm.
QString dueIn(int days)
{
    QDate day = QDate::currentDate().addDays(days);
    while (day.dayOfWeek() >= Qt::Saturday)
        day = day.addDays(1);
    return day.toString(QStringLiteral("dd/MM/yyyy"));
}

// The client file as the company sends it: name (30), identification (25),
// account (14), in Windows-1252.
QByteArray clientFile()
{
    QByteArray file;
    const QList<std::pair<QByteArray, QByteArray>> clients{
        {"JOS\xC9 DA SILVA", "1234566"}, {"MARIA SOUZA", "2000008"}, {"ANA LIMA", "12345674"}};
    int id = 0;
    for (const auto &[name, account] : clients)
        file += name.leftJustified(30, ' ') + QByteArray("ID-").append(QByteArray::number(++id)).leftJustified(25, ' ')
            + account.rightJustified(14, '0') + "\r\n";
    return file;
}

// The bank's answer to a remittance: its header as a return with the bank's
// sequence number `nsa`, each debit answered "00" (debited) on its due date.
QByteArray returnOf(const QByteArray &remittance, const QByteArray &nsa)
{
    QByteArray answer;
    for (QByteArray line : remittance.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('A'))
            line = line.left(1) + "2" + line.mid(2, 71) + nsa + line.mid(79);
        else if (line.startsWith('E'))
            line = "F" + line.mid(1, 66) + "00" + line.mid(69);
        if (!line.isEmpty())
            answer += line + "\r\n";
    }
    return answer;
}

} // namespace

// Two months run by zel-batch alone on a new program folder, as a script under
// a timer would run them: nothing is written to the database but by zel-batch.
class BatchMonthsTest : public QObject {
    Q_OBJECT

private slots:
    void twoMonths();

private:
    BatchRun batch(const QStringList &arguments) const
    {
        return runBatchFrom(m_folder->path(), QStringList{"--pasta", m_folder->path()} + arguments);
    }
    // Runs a step that must succeed without a word on standard error.
    QStringList step(const QStringList &arguments) const
    {
        const BatchRun run = batch(arguments);
        if (run.exitCode != 0 || !run.errors.isEmpty())
            qWarning() << arguments << run.exitCode << run.lines << run.errors;
        return run.exitCode == 0 && run.errors.isEmpty() ? run.lines : QStringList{"failed"};
    }
    QStringList lots() const { return step({"lotes", "--empresa", "1"}); }
    // One month: the lot of the next number, its remittance taken by the
    // transfer program, the bank's return left in the return folder and
    // processed, its critique printed. Returns the remittance's bytes.
    QByteArray month(const QStringList &lotOptions, const QString &lot, const QByteArray &nsa,
                     const QStringList &earlier);

    std::unique_ptr<TestProgramFolder> m_folder;
};

QByteArray BatchMonthsTest::month(const QStringList &lotOptions, const QString &lot, const QByteArray &nsa,
                                  const QStringList &earlier)
{
    const QString line = lot + u'\t' + kToday + u'\t' + u"3\t31,50\t"_qs;
    const QStringList created = step(QStringList{"lote", "--empresa", "1", "--lote", "proximo"} + lotOptions);
    [&] {
        QCOMPARE(created.value(0), u"Próximo Nº Lote: "_qs + lot);
        QCOMPARE(created.last(), "Gerando... Reg: 3 de 3");
        QCOMPARE(lots(), QStringList{line + u"sem remessa"_qs} + earlier);
        QVERIFY(step({"remessa", "--empresa", "1", "--lote", lot}).contains("O arquivo foi gerado com sucesso..."));
        QCOMPARE(lots(), QStringList{line + u"aguardando transmissão"_qs} + earlier);
    }();
    // The transfer program takes the file away, and later leaves the bank's answer.
    const QString name = u"DAAB"_qs + lot.rightJustified(4, u'0') + u".Txt"_qs;
    const QByteArray remittance = m_folder->read("EDI/Remessa/" + name);
    QFile::remove(m_folder->file("EDI/Remessa/" + name));
    const QString returned = u"RET"_qs + lot + u".Dbt"_qs;
    [&] {
        QCOMPARE(lots(), QStringList{line + u"transmitido"_qs} + earlier);
        m_folder->write("EDI/Retorno/" + returned, returnOf(remittance, nsa));
        const QStringList processed = step({"retorno", "--pendentes"});
        QCOMPARE(processed.value(0), u"Arquivo: "_qs + returned);
        QVERIFY(processed.contains(u"Fim do processamento do arquivo: "_qs + returned));
        QCOMPARE(lots(), QStringList{line + u"retornado"_qs} + earlier);
        QVERIFY(QFile::exists(m_folder->file("Ret_Proc/" + returned)));
        QCOMPARE(QDir(m_folder->file("EDI/Retorno")).entryList(QDir::Files), QStringList{});
        QCOMPARE(step({"retorno", "--pendentes"}),
                 QStringList{u"Nenhum arquivo aguarda na pasta de retorno "_qs + m_folder->file("EDI/Retorno")});
        const QString pdf = m_folder->file("critica" + lot + ".pdf");
        QCOMPARE(step({"relatorio", "critica", "--empresa", "1", "--retorno", returned, "--pdf", pdf}), QStringList{});
        QFile critique(pdf);
        QVERIFY(critique.open(QIODevice::ReadOnly));
        QVERIFY(critique.read(5) == "%PDF-");
    }();
    return remittance;
}

void BatchMonthsTest::twoMonths()
{
    m_folder = std::make_unique<TestProgramFolder>(QStringList{"EDI/Remessa", "EDI/Retorno"});
    m_folder->write("EDI/transmissao", "");
    m_folder->write("clientes.Cad", clientFile());
    const QByteArray delivered = m_folder->read("ZEL.mdb");

    QCOMPARE(step({"empresa", "incluir", "--codigo", "1", "--convenio", "123", "--nome", u"SÃO JOSÉ LTDA"_qs, "--sigla",
                   "AB"}),
             QStringList{});
    QCOMPARE(step({"empresa", "listar"}), QStringList{u"1\t123\tAB\tSÃO JOSÉ LTDA"_qs});
    QCOMPARE(step({"parametros", "--remessa", "EDI/Remessa", "--retorno", "EDI/Retorno", "--transmissao",
                   "EDI/transmissao"}),
             QStringList{});
    QCOMPARE(step({"importar", "clientes.Cad"}).value(0),
             u"Os clientes com Contas Correntes válidas foram importadas..."_qs);
    QCOMPARE(lots(), QStringList{});
    QVERIFY(m_folder->read("ZEL.mdb") != delivered);

    const QString due = dueIn(10);
    const QByteArray first = month({"--valor", "10,50", "--vencimento", due}, "1", "000001", {});
    if (QTest::currentTestFailed())
        return;
    const QString firstDone = u"1\t"_qs + kToday + u"\t3\t31,50\tretornado"_qs;
    const QString nextDue = dueIn(40);
    const QByteArray second =
        month({"--repetir", "1", "--mesmos-valores", "--vencimento", nextDue}, "2", "000002", {firstDone});
    if (QTest::currentTestFailed())
        return;

    // The second remittance repeats the first's debits and values, with its own
    // number and due date.
    const QList<QByteArray> firstLines = first.split('\n');
    const QList<QByteArray> secondLines = second.split('\n');
    QCOMPARE(secondLines.size(), firstLines.size());
    QCOMPARE(secondLines.size(), 6); // header, three debits, trailer, the empty rest after the last CR LF
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(secondLines[row].mid(0, 44), firstLines[row].mid(0, 44));
        QCOMPARE(secondLines[row].mid(52, 17), firstLines[row].mid(52, 17));
        QCOMPARE(secondLines[row].mid(52, 15), QByteArray("000000000001050"));
        QCOMPARE(secondLines[row].mid(44, 8), QDate::fromString(nextDue, "dd/MM/yyyy").toString("yyyyMMdd").toLatin1());
    }
    QCOMPARE(secondLines[4], firstLines[4]);
    QCOMPARE(secondLines[0].mid(73, 6), QByteArray("000002"));
}

QTEST_GUILESS_MAIN(BatchMonthsTest)
#include "batch_months_test.moc"
