/*
 * Shows an interchange file line by line, with the positions of a record split into captioned
 * boxes. load() copies the file into a table of the import database and keeps a prepared query
 * open; line() fetches one line through it by row number, so a large file need not stay in memory.
 * cut() picks the tab from the first character of a line and fills its boxes, while blank() gives
 * the same boxes without values. The query depends on the connection, so wherever both are dropped
 * the query goes first.
 */
#include "reports/FileViewer.h"

#include "app/AppContext.h"
#include "base/Centavos.h"
#include "base/FileAccessError.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "database/ImportDatabase.h"
#include "database/ScopedConnection.h"
#include "database/ShowingFailure.h"
#include "database/SqliteStatement.h"
#include "database/Transaction.h"
#include "interchange/FileDates.h"
#include "interchange/LineReader.h"
#include "interchange/RecordFields.h"
#include "interchange/RecordLine.h"
#include "reports/ReportNumbers.h"

#include <QFile>
#include <array>

namespace zel {

namespace {

using records::Field;

// How a box shows its positions of the line.
enum class Shown {
    AsItStands,
    Date,   // yyyymmdd as dd/mm/yyyy
    Amount, // centavos as "#,##0" + "," + the last two digits
};

// The positions of the field count from 1, as shownValue() expects. The caption is a view that
// owns no text, so it must point to a literal or to something that outlives the table.
struct Box {
    QStringView caption;
    Field field;
    Shown shown = Shown::AsItStands;
};

// The code is the first character of the record's lines, by which tabOf() finds the tab; the boxes
// stand in the order they are shown.
struct Tab {
    QChar code;
    QList<Box> boxes;
};

// The E and F records differ only in their code, the caption of the amount
// and what positions 68-69 hold.
Tab debitTab(QChar code, QStringView amount, QStringView codeCaption, Field codeField)
{
    namespace debit = records::debit;
    const QStringView quotedCode = code == u'E' ? u"\"E\"" : u"\"F\"";
    return {code,
            {{quotedCode, records::code},
             {u"Código Cliente", debit::clientId},
             {u"Brancos", debit::blanksAfterId},
             {u"Conta Corrente", debit::account},
             {u"Brancos", debit::blanksAfterAccount},
             {u"Data Vencimento", debit::date, Shown::Date},
             {amount, debit::amount, Shown::Amount},
             {codeCaption, codeField},
             {u"Uso da Empresa", debit::companyUse},
             {u"Tipo da Identificação 1 = CNPJ ou 2 = CPF", debit::idType},
             {u"\"0\"", debit::idZero},
             {u"CNPJ/CPF", debit::cnpjCpf},
             {u"Brancos", debit::blanksAfterCnpjCpf},
             {u"Código Movimento", debit::movement}}};
}

// The tabs in the order of FileViewer::kTabs.
const std::array<Tab, 6> &tabs()
{
    namespace header = records::header;
    namespace option = records::option;
    namespace occurrence = records::occurrence;
    namespace trailer = records::trailer;
    // Built at the first call and kept, so the references handed out stay valid. A tab's index
    // here is also its index in FileViewer::kTabs and the number put in ViewerRecord, so a change
    // of order must be made in both lists.
    static const std::array<Tab, 6> all = {
        Tab{u'A',
            {{u"\"A\"", records::code},
             {u"Código da Remessa", header::fileCode},
             {u"Código do Convênio", header::agreement},
             {u"Nome da Empresa", header::companyName},
             {u"\"997\"", header::bankCode},
             {u"\"VELANTIS\"", header::bankName},
             {u"Data Geração", header::generationDate, Shown::Date},
             {u"Nº NSA", header::sequenceNumber},
             {u"\"04\"", header::layoutVersion},
             {u"\"DEBITO AUTOMATICO\"", header::service},
             {u"Brancos", header::blanks}}},
        debitTab(u'E', u"Valor débito", u"Código Moeda", records::debit::currency),
        Tab{u'Z',
            {{u"\"Z\"", records::code},
             {u"Total de Registros", trailer::recordCount},
             {u"Valor Total", trailer::total, Shown::Amount},
             {u"Brancos", trailer::blanks}}},
        debitTab(u'F', u"Valor Débito", u"Código Retorno", records::debit::returnCode),
        Tab{u'B',
            {{u"\"B\"", records::code},
             {u"Código do Cliente", option::clientId},
             {u"Brancos", option::blanksAfterId},
             {u"Conta Corrente", option::account},
             {u"Brancos", option::blanksAfterAccount},
             {u"Data da Opção", option::date, Shown::Date},
             {u"Brancos", option::blanks},
             {u"Código Movimento", option::movement}}},
        Tab{u'C',
            {{u"\"C\"", records::code},
             {u"Código do Cliente", occurrence::clientId},
             {u"Brancos", occurrence::blanksAfterId},
             {u"Conta Corrente", occurrence::account},
             {u"Brancos", occurrence::blanksAfterAccount},
             {u"Ocorrência 1", occurrence::first},
             {u"Ocorrência 2", occurrence::second},
             {u"Brancos", occurrence::blanks},
             {u"Código Movimento", occurrence::movement}}},
    };
    return all;
}

// The comparison is exact, so a lower-case "e" finds no tab; -1 tells cut() that the line is of no
// known record.
int tabOf(QChar code)
{
    for (int tab = 0; tab < int(tabs().size()); ++tab) {
        if (tabs()[tab].code == code)
            return tab;
    }
    return -1;
}

// Characters a box shows at most: a date gains its slashes, an amount its
// thousands separators and its comma.
qsizetype shownWidth(const Box &box)
{
    switch (box.shown) {
    case Shown::Date:
        return 10;
    case Shown::Amount: {
        // A field of 15 positions has 13 whole digits, which take (13 - 1) / 3 = 4 separators;
        // with the comma and two decimals that makes 20 characters, as in 9.999.999.999.999,99.
        const qsizetype whole = box.field.width - 2;
        return whole + (whole - 1) / 3 + 3;
    }
    case Shown::AsItStands:
        break;
    }
    return box.field.width;
}

// A field cut short by the end of the line, or holding anything but its
// digits, is shown as it stands.
QString shownValue(const Box &box, QStringView line)
{
    // The view is clipped at the end of the line, hence the size test before formatting: of a
    // field of 8 positions starting at 70, a line of 72 characters yields 3, shown unformatted.
    const QStringView field = line.mid(box.field.start - 1, box.field.width);
    if (field.size() == box.field.width) {
        if (box.shown == Shown::Date)
            return FileDates::fromField(field);
        if (box.shown == Shown::Amount) {
            // When the digits do not convert, control falls to the last line and the raw text is
            // shown instead of a zero.
            if (const std::optional<Centavos> amount = Centavos::fromDigits(field))
                return ReportNumbers::amount(*amount);
        }
    }
    return field.toString();
}

QString connectionName(const FileViewer *viewer)
{
    // Qt keeps connection names for the whole process, and opening a second one under the same
    // name would replace the first. The object's address keeps two viewers open at once apart.
    return QStringLiteral("Form3-%1").arg(quintptr(viewer), 0, 16);
}

FileAccessError unreadable(const QString &path, const QString &reason)
{
    return FileAccessError(QStringLiteral("Não foi possível ler o arquivo ") + path + QStringLiteral(": ") + reason);
}

const QString kCreateLines = QStringLiteral("CREATE TABLE IF NOT EXISTS ZEL_Linha (Linha VARCHAR(255))");
const QString kClearLines = QStringLiteral("DELETE FROM ZEL_Linha");
constexpr const char *kAddLine = "INSERT INTO ZEL_Linha (Linha) VALUES (?)";
const QString kReadLine = QStringLiteral("SELECT Linha FROM ZEL_Linha WHERE rowid = ?");

} // namespace

const QStringList FileViewer::kTabs = {
    QStringLiteral("Header"),     QStringLiteral("Registro E"), QStringLiteral("Trailler"),
    QStringLiteral("Registro F"), QStringLiteral("Registro B"), QStringLiteral("Registro C"),
};

FileViewer::FileViewer(AppContext &context, FilePickerMode pickerMode, QString file)
    : m_context(context)
    , m_mode(pickerMode)
    , m_file(std::move(file))
{
}

// The read statement goes before its connection closes.
FileViewer::~FileViewer()
{
    m_read = QSqlQuery();
}

QString FileViewer::folder() const
{
    const QString folder = m_mode == FilePickerMode::ConsultarRetorno
        ? files::resolve(m_context.path(QStringLiteral("Ret_Proc")))
        : files::resolve(InterchangeFiles::companyFolder(m_context.programFolder(), m_context.company().agreement));
    // Ends in a slash because label() and load() append the file name directly.
    return folder + u'/';
}

QString FileViewer::label() const
{
    const QString &name = m_file;
    return name + QStringLiteral(" - ") + folder() + name;
}

bool FileViewer::load()
{
    // Everything from an earlier load goes first, the query before its connection. With the count
    // at 0, line() answers with empty text until a load succeeds.
    m_read = QSqlQuery();
    m_lines.reset();
    m_count = 0;
    if (!files::fileExists(m_context.path(ImportDatabase::kFileName))) {
        m_context.messages().error(ImportDatabase::kMissing);
        return false;
    }
    // The count is assigned only when fill() returns, so a failure inside it leaves 0.
    const bool filled =
        showingFailure(m_context.messages(), [&] { m_count = fill(files::resolve(folder() + m_file)); });
    if (filled)
        return true;
    // fill() may have opened the connection before it failed, so both are released here in the
    // same order as above.
    m_read = QSqlQuery();
    m_lines.reset();
    return false;
}

// The file goes in as it is read, one line at a time; the table is replaced
// whole or, when the file cannot be read to its end, left as it was.
qint64 FileViewer::fill(const QString &path)
{
    QFile file(path);
    // The file is opened before the database, so one that cannot be opened leaves the table
    // untouched.
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(path, files::openFailure(file, QIODevice::ReadOnly));
    m_lines = std::make_unique<ScopedConnection>(files::resolve(m_context.path(ImportDatabase::kFileName)),
                                                 connectionName(this));
    const QSqlDatabase &db = m_lines->db();
    // Runs before the transaction starts, so the table stays even when the filling is rolled back.
    Database::exec(db, kCreateLines);
    qint64 lines = 0;
    {
        // The transaction and the insert statement live in this block, so both are finished before
        // the read query is prepared.
        Transaction transaction(db);
        Database::exec(db, kClearLines);
        SqliteStatement insert(db, kAddLine);
        LineReader reader(file);
        QByteArrayView bytes;
        QByteArray decoded;
        while (reader.next(bytes)) {
            insert.bind(RecordLine(bytes).storedText(1, bytes.size(), decoded)).execute();
            // Keeps the row number of the first line only. The rows are added one after another to
            // an emptied table, so the others follow it without gaps: if the first is 1, the line
            // of index 4 is row 5. An empty file sets nothing here, and its count of 0 keeps
            // line() from using the number.
            if (lines++ == 0)
                m_firstRowId = insert.lastInsertId();
        }
        // The loop ends both at the end of the file and on a read error; this test tells them
        // apart, and must come before the commit for the old lines to survive.
        if (reader.failed())
            throw unreadable(path, reader.errorString());
        transaction.commit();
    }
    m_read = Database::prepare(db, kReadLine);
    return lines;
}

QString FileViewer::line(qint64 index)
{
    // Indexes run from 0 to m_count - 1. This also covers a viewer with nothing loaded, whose
    // query has no statement to run.
    if (index < 0 || index >= m_count)
        return {};
    Database::run(m_read, {m_firstRowId + index});
    const QString text = m_read.next() ? m_read.value(0).toString() : QString();
    // Ends the read so that the query does not hold the database between calls; the text has
    // already been copied out.
    m_read.finish();
    return text;
}

ViewerRecord FileViewer::blank(int tab)
{
    ViewerRecord record;
    record.tab = tab;
    // The index must be one of the six tabs: at() throws for any other, including the -1 that
    // cut() can return.
    for (const Box &box : tabs().at(tab).boxes)
        record.fields.append({box.caption.toString(), shownWidth(box), QString()});
    return record;
}

ViewerRecord FileViewer::cut(const QString &line)
{
    ViewerRecord record;
    // The empty line is tested first because it has no first character to read. Like a line with
    // an unknown code, it gives tab -1 and no fields.
    record.tab = line.isEmpty() ? -1 : tabOf(line.front());
    if (record.tab < 0)
        return record;
    for (const Box &box : tabs()[record.tab].boxes)
        record.fields.append({box.caption.toString(), shownWidth(box), shownValue(box, line)});
    return record;
}

} // namespace zel
