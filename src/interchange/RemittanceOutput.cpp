#include "interchange/RemittanceOutput.h"

#include "base/Files.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <filesystem>

namespace zel {

namespace {

namespace fs = std::filesystem;

constexpr qsizetype kChunk = 256 * 1024;

fs::path pathOf(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString stagedBeside(const QString &path)
{
    const QFileInfo info(path);
    return files::resolve(info.path() + u'/' + RemittanceOutput::stagingName(info.fileName()));
}

// The rename and the sync of its folder; `renamed` tells whether the name
// moved, even when its folder could not be synced after.
std::optional<FileAccessError> rename(const QString &from, const QString &to, bool *renamed = nullptr)
{
    std::error_code error;
    const files::RenameResult result = files::renameInOneStep(from, to, true, &error);
    if (renamed)
        *renamed = result == files::RenameResult::Moved || result == files::RenameResult::NotSynced;
    if (result != files::RenameResult::Moved)
        return FileAccessError::of(to, error);
    return std::nullopt;
}

// Removes the plain file or the link of that name, if there is one.
std::optional<FileAccessError> removeFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() && !info.isSymLink())
        return std::nullopt;
    std::error_code error;
    fs::remove(pathOf(path), error);
    if (error)
        return FileAccessError::of(path, error);
    return std::nullopt;
}

// Removes what a save of `path` killed half-way left beside it.
std::optional<FileAccessError> removeSaveLeftovers(const QString &path)
{
    for (const QString &leftover : files::saveLeftovers(path)) {
        if (auto failure = removeFile(leftover))
            return failure;
    }
    return std::nullopt;
}

// Whether `path` holds exactly the bytes of the open `file`; a missing or
// unreadable `path` does not. A read of `file` that fails is a failure.
std::optional<FileAccessError> compareWith(QFile &file, const QString &path, bool &same)
{
    same = false;
    QFile other(path);
    if (!other.open(QIODevice::ReadOnly) || other.size() != file.size())
        return std::nullopt;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    QByteArray otherChunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(chunk.data(), kChunk);
        if (read < 0)
            return FileAccessError::of(file.fileName(), file);
        if (read == 0) {
            same = other.atEnd();
            return std::nullopt;
        }
        if (other.read(otherChunk.data(), read) != read
            || std::memcmp(chunk.constData(), otherChunk.constData(), size_t(read)) != 0)
            return std::nullopt;
    }
}

} // namespace

RemittanceOutput::RemittanceOutput(QString localPath, QString pickupPath)
    : m_localPath(std::move(localPath))
    , m_pickupPath(std::move(pickupPath))
    , m_stagedLocal(stagedBeside(m_localPath))
    , m_stagedPickup(stagedBeside(m_pickupPath))
{
}

RemittanceOutput::~RemittanceOutput()
{
    if (!m_published)
        abandon();
}

QString RemittanceOutput::stagingName(const QString &fileName)
{
    return u'.' + fileName + QStringLiteral(".tmp");
}

std::optional<FileAccessError> RemittanceOutput::recover()
{
    for (const QString &staged : {m_stagedLocal, m_stagedPickup}) {
        if (auto failure = removeSaveLeftovers(staged))
            return failure;
    }
    // The staged local file outlives its staged pickup copy when the pickup
    // rename was done, but also before that copy was made (while the user was
    // asked): only a pickup copy holding its very bytes tells it was published.
    if (QFileInfo(m_stagedLocal).isFile() && !QFileInfo::exists(m_stagedPickup)) {
        QFile staged(m_stagedLocal);
        if (!staged.open(QIODevice::ReadOnly))
            return FileAccessError::of(m_stagedLocal, staged);
        bool published = false;
        if (auto failure = compareWith(staged, m_pickupPath, published))
            return failure;
        staged.close();
        if (published)
            return rename(m_stagedLocal, m_localPath);
    }
    for (const QString &staged : {m_stagedLocal, m_stagedPickup}) {
        if (auto failure = removeFile(staged))
            return failure;
    }
    return std::nullopt;
}

std::optional<FileAccessError> RemittanceOutput::open()
{
    m_writeFailure.reset();
    m_buffer.clear();
    m_local = std::make_unique<QSaveFile>(m_stagedLocal);
    if (!files::openForSaving(*m_local))
        return FileAccessError::of(m_stagedLocal, *m_local);
    m_buffer.reserve(kChunk + 1024);
    return std::nullopt;
}

void RemittanceOutput::write(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    if (m_buffer.size() >= kChunk)
        writeOut();
}

bool RemittanceOutput::writeOut()
{
    if (!m_writeFailure && !files::writeAll(*m_local, m_buffer))
        m_writeFailure = FileAccessError::of(m_stagedLocal, *m_local);
    // Emptied, not freed: the next chunk goes into the same memory.
    m_buffer.resize(0);
    return !m_writeFailure;
}

std::optional<FileAccessError> RemittanceOutput::finish()
{
    std::optional<FileAccessError> failure;
    if (!writeOut())
        failure = m_writeFailure;
    else if (std::error_code syncFailure; !files::commitSynced(*m_local, &syncFailure))
        failure = syncFailure ? FileAccessError::of(m_stagedLocal, syncFailure)
                              : FileAccessError::of(m_stagedLocal, *m_local);
    if (failure) {
        abandon();
        return failure;
    }
    stepDone();
    return std::nullopt;
}

bool RemittanceOutput::staged() const
{
    return QFileInfo(m_stagedLocal).isFile();
}

std::optional<FileAccessError> RemittanceOutput::publish()
{
    // Made again when it went from its staging name after a failed rename;
    // a file found there that this run did not make is never published.
    if (!m_pickupStaged || !files::isPlainFile(m_stagedPickup)) {
        if (auto failure = stagePickupCopy())
            return failure;
        m_pickupStaged = true;
        stepDone();
    }
    if (!m_pickupPublished) {
        // A rename whose folder then failed to sync is done all the same:
        // the staged local file is kept for recover().
        if (auto failure = rename(m_stagedPickup, m_pickupPath, &m_pickupPublished))
            return failure;
        stepDone();
    }
    if (auto failure = rename(m_stagedLocal, m_localPath))
        return failure;
    m_published = true;
    stepDone();
    return std::nullopt;
}

std::optional<FileAccessError> RemittanceOutput::stagePickupCopy() const
{
    QFile source(m_stagedLocal);
    if (!source.open(QIODevice::ReadOnly))
        return FileAccessError::of(m_stagedLocal, source);
    QSaveFile copy(m_stagedPickup);
    if (!files::openForSaving(copy))
        return FileAccessError::of(m_stagedPickup, copy);
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(chunk.data(), kChunk);
        if (read < 0)
            return FileAccessError::of(m_stagedLocal, source);
        if (read == 0)
            break;
        if (!files::writeAll(copy, QByteArrayView(chunk.constData(), read)))
            return FileAccessError::of(m_stagedPickup, copy);
    }
    // The copy is whole on disk before it is renamed.
    if (std::error_code syncFailure; !files::commitSynced(copy, &syncFailure))
        return syncFailure ? FileAccessError::of(m_stagedPickup, syncFailure)
                           : FileAccessError::of(m_stagedPickup, copy);
    return std::nullopt;
}

void RemittanceOutput::abandon()
{
    m_local.reset();
    if (m_pickupPublished)
        return;
    // What cannot be removed now is removed by the next recover().
    removeFile(m_stagedLocal);
    removeFile(m_stagedPickup);
}

void RemittanceOutput::stepDone() const
{
    if (m_stepObserver)
        m_stepObserver();
}

} // namespace zel
