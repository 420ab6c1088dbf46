/*
 * Copies the delivered databases into a temporary directory and gives tests file and SQL access to
 * them. Each SQL helper opens its own connection and drops it on return, so calls share only what
 * the database holds. A failed copy or write aborts the test program, while a file that can't be
 * opened reads as empty.
 */
#include "support/TestProgramFolder.h"

#include "database/Database.h"
#include "database/ScopedConnection.h"
#include "database/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace zel::test {

namespace {

// One name serves every helper, so a callback given to fill() must not call sql(), rows() or
// value() while fill() still holds it.
const QString kConnection = QStringLiteral("test-fixture");

} // namespace

TestProgramFolder::TestProgramFolder(const QStringList &subfolders)
    : m_path(m_dir.path())
{
    for (const char *name : {"ZEL.mdb", "Import.Mdb"}) {
        const QString source = QStringLiteral(ZEL_DELIVERED_DIR "/") + QLatin1String(name);
        if (!QFile::copy(source, file(QLatin1String(name))))
            qFatal("cannot copy %s", qPrintable(source));
        // QFile::copy carries the source's permissions over, so the copy of a read-only file could
        // not be written without this.
        QFile(file(QLatin1String(name))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    for (const QString &subfolder : subfolders)
        QDir().mkpath(file(subfolder));
}

void TestProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(target));
}

QByteArray TestProgramFolder::read(const QString &relative) const
{
    QFile in(file(relative));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void TestProgramFolder::sql(const QString &statements) const
{
    const ScopedConnection connection(database(), kConnection);
    for (const QString &statement : statements.split(u';', Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only zero-length pieces, so a line break after the last semicolon
        // needs this test. The split knows no quoting: literals must hold no semicolon.
        if (!statement.trimmed().isEmpty())
            Database::exec(connection.db(), statement);
    }
}

void TestProgramFolder::fill(const std::function<void(const QSqlDatabase &)> &rows) const
{
    const ScopedConnection connection(database(), kConnection);
    Transaction transaction(connection.db());
    rows(connection.db());
    // Reached only when the callback returns; an exception skips the commit.
    transaction.commit();
}

QStringList TestProgramFolder::rows(const QString &query) const
{
    const ScopedConnection connection(database(), kConnection);
    QStringList result;
    QSqlQuery rows = Database::exec(connection.db(), query);
    while (rows.next()) {
        QStringList values;
        // A row of 1 and NULL becomes "1|<null>", which keeps NULL apart from an empty text.
        for (int i = 0; i < rows.record().count(); ++i)
            values << (rows.isNull(i) ? QStringLiteral("<null>") : rows.value(i).toString());
        result << values.join(u'|');
    }
    return result;
}

QVariant TestProgramFolder::value(const QString &query) const
{
    const ScopedConnection connection(database(), kConnection);
    return Database::scalar(connection.db(), query);
}

void TestProgramFolder::setParametros(const QString &remessa, const QString &retorno, const QString &arquivo,
                                      const QString &reimpressao) const
{
    sql(QStringLiteral("CREATE TABLE ZEL_Parametro (PR_Remessa VARCHAR(255), PR_Retorno VARCHAR(255), "
                       "PR_Arquivo VARCHAR(255), PR_Reimpressao VARCHAR(255))"));
    // Opened only after sql() has released the same name. Binding the values lets a path hold
    // quotes or semicolons.
    const ScopedConnection connection(database(), kConnection);
    Database::exec(connection.db(), QStringLiteral("INSERT INTO ZEL_Parametro VALUES (?, ?, ?, ?)"),
                   {remessa, retorno, arquivo, reimpressao});
}

} // namespace zel::test
