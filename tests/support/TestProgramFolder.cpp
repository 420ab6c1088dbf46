#include "support/TestProgramFolder.h"

#include "database/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace zel::test {

TestProgramFolder::TestProgramFolder() : m_path(m_dir.path())
{
    for (const char *name : {"ZEL.mdb", "Import.Mdb"}) {
        const QString source = QStringLiteral(ZEL_DELIVERED_DIR "/") + QLatin1String(name);
        if (!QFile::copy(source, file(QLatin1String(name))))
            qFatal("cannot copy %s", qPrintable(source));
        QFile(file(QLatin1String(name))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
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
    const QString connection = QStringLiteral("test-fixture");
    {
        QSqlDatabase db = Database::open(database(), connection);
        for (const QString &statement : statements.split(u';', Qt::SkipEmptyParts)) {
            if (!statement.trimmed().isEmpty())
                Database::exec(db, statement);
        }
    }
    Database::close(connection);
}

QStringList TestProgramFolder::rows(const QString &query) const
{
    const QString connection = QStringLiteral("test-fixture");
    QStringList result;
    {
        const QSqlDatabase db = Database::open(database(), connection);
        QSqlQuery rows = Database::exec(db, query);
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < rows.record().count(); ++i)
                values << (rows.isNull(i) ? QStringLiteral("<null>") : rows.value(i).toString());
            result << values.join(u'|');
        }
    }
    Database::close(connection);
    return result;
}

void TestProgramFolder::setParametros(const QString &remessa, const QString &retorno, const QString &arquivo,
                                      const QString &reimpressao) const
{
    sql(QStringLiteral("CREATE TABLE ZEL_Parametro (PR_Remessa VARCHAR(255), PR_Retorno VARCHAR(255), "
                       "PR_Arquivo VARCHAR(255), PR_Reimpressao VARCHAR(255))"));
    const QString connection = QStringLiteral("test-fixture");
    {
        const QSqlDatabase db = Database::open(database(), connection);
        Database::exec(db, QStringLiteral("INSERT INTO ZEL_Parametro VALUES (?, ?, ?, ?)"),
                       {remessa, retorno, arquivo, reimpressao});
    }
    Database::close(connection);
}

} // namespace zel::test
