/*
 * Gives a command its parsed options and turns its file arguments into paths.
 */
#include "batch/BatchArguments.h"

#include <QCommandLineParser>
#include <QDir>

namespace zel {

// The parser is held by reference and must outlive this object.
BatchArguments::BatchArguments(const QCommandLineParser &parser, QString callerFolder)
    : m_parser(parser)
    , m_arguments(parser.positionalArguments())
    , m_callerFolder(std::move(callerFolder))
{
}

QString BatchArguments::value(const char *option) const
{
    return m_parser.value(QLatin1String(option));
}

bool BatchArguments::isSet(const char *option) const
{
    return m_parser.isSet(QLatin1String(option));
}

QString BatchArguments::callerFile(const QString &name) const
{
    // Called from "/home/a", "../b.mdb" becomes "/home/b.mdb".
    return QDir::isAbsolutePath(name) ? name : QDir::cleanPath(m_callerFolder + u'/' + name);
}

} // namespace zel
