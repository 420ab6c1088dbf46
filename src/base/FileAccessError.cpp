/*
 * Turns a failed file operation into an error with a number, a text for the user and a cause. The
 * two forms of "of" choose the kind, one from a Qt device and the state of the folder, the other
 * from a system error code, and the private makers fill in the words.
 */
#include "base/FileAccessError.h"

#include <QFileDevice>
#include <QFileInfo>

namespace zel {

FileAccessError FileAccessError::missingPath(const QString &path)
{
    return {QStringLiteral("76"), QStringLiteral("Caminho não encontrado: ") + path, Cause::PathNotFound};
}

FileAccessError FileAccessError::permissionDenied(const QString &path)
{
    return {QStringLiteral("70"), QStringLiteral("Permissão negada: ") + path, Cause::Other};
}

FileAccessError FileAccessError::diskFull(const QString &path)
{
    return {QStringLiteral("61"), QStringLiteral("Disco cheio: ") + path, Cause::NoRoom};
}

FileAccessError FileAccessError::accessError(const QString &path, const QString &detail)
{
    return {QStringLiteral("75"),
            QStringLiteral("Erro de acesso ao caminho/arquivo: ") + path + QStringLiteral(" (") + detail + u')',
            Cause::Other};
}

FileAccessError FileAccessError::of(const QString &path, const QFileDevice &device)
{
    const QFileInfo folder(QFileInfo(path).path());
    // Tested first, as a missing folder explains whatever error the device reports.
    if (!folder.isDir())
        return missingPath(path);
    if (device.error() == QFileDevice::ResourceError)
        return diskFull(path);
    // Only the folder's permission is tested; a file that is itself protected, in a writable
    // folder, ends as "75" with the device's text.
    if (!folder.isWritable())
        return permissionDenied(path);
    return accessError(path, device.errorString());
}

FileAccessError FileAccessError::of(const QString &path, const std::error_code &error)
{
    // The system gives this code for a missing file as well as a missing folder, so both become
    // "76" here.
    if (error == std::errc::no_such_file_or_directory)
        return missingPath(path);
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return permissionDenied(path);
    if (error == std::errc::no_space_on_device)
        return diskFull(path);
    return accessError(path, QString::fromLocal8Bit(error.message()));
}

} // namespace zel
