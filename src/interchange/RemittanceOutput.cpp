#include "interchange/RemittanceOutput.h"

#include "base/Files.h"

#include <QFile>
#include <QFileInfo>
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

std::optional<StepFailure> rename(const QString &from, const QString &to)
{
    std::error_code error;
    fs::rename(pathOf(from), pathOf(to), error);
    if (error)
        return StepFailure::of(to, error);
    return std::nullopt;
}

// Removes the plain file of that name, if there is one.
std::optional<StepFailure> removeFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    std::error_code error;
    fs::remove(pathOf(path), error);
    if (error)
        return StepFailure::of(path, error);
    return std::nullopt;
}

// Removes what a save of `path` killed half-way left beside it.
std::optional<StepFailure> removeSaveLeftovers(const QString &path)
{
    for (const QString &leftover : files::saveLeftovers(path)) {
        if (auto failure = removeFile(leftover))
            return failure;
    }
    return std::nullopt;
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

std::optional<StepFailure> RemittanceOutput::recover()
{
    for (const QString &staged : {m_stagedLocal, m_stagedPickup}) {
        if (auto failure = removeSaveLeftovers(staged))
            return failure;
    }
    // The staged local file is whole before the pickup copy is renamed, and
    // outlives its staged pickup copy only when that rename was done.
    if (QFileInfo(m_stagedLocal).isFile() && !QFileInfo::exists(m_stagedPickup))
        return rename(m_stagedLocal, m_localPath);
    for (const QString &staged : {m_stagedLocal, m_stagedPickup}) {
        if (auto failure = removeFile(staged))
            return failure;
    }
    return std::nullopt;
}

std::optional<StepFailure> RemittanceOutput::open()
{
    m_writeFailure.reset();
    m_buffer.clear();
    m_local = std::make_unique<QSaveFile>(m_stagedLocal);
    if (!files::openForSaving(*m_local))
        return StepFailure::of(m_stagedLocal, *m_local);
    m_pickup = std::make_unique<QSaveFile>(m_stagedPickup);
    if (!files::openForSaving(*m_pickup))
        return StepFailure::of(m_stagedPickup, *m_pickup);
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
    if (!m_writeFailure) {
        if (!files::writeAll(*m_local, m_buffer))
            m_writeFailure = StepFailure::of(m_stagedLocal, *m_local);
        else if (!files::writeAll(*m_pickup, m_buffer))
            m_writeFailure = StepFailure::of(m_stagedPickup, *m_pickup);
    }
    // Emptied, not freed: the next chunk goes into the same memory.
    m_buffer.resize(0);
    return !m_writeFailure;
}

std::optional<StepFailure> RemittanceOutput::finish()
{
    // The pickup copy first: a staged local file then always has a whole
    // staged pickup copy, which is what recover() relies on.
    std::optional<StepFailure> failure;
    if (!writeOut()) {
        failure = m_writeFailure;
    } else if (!m_pickup->commit()) {
        failure = StepFailure::of(m_stagedPickup, *m_pickup);
    } else {
        stepDone();
        if (!m_local->commit())
            failure = StepFailure::of(m_stagedLocal, *m_local);
    }
    if (failure) {
        abandon();
        return failure;
    }
    stepDone();
    return std::nullopt;
}

bool RemittanceOutput::staged() const
{
    return QFileInfo(m_stagedLocal).isFile() && QFileInfo(m_stagedPickup).isFile();
}

std::optional<StepFailure> RemittanceOutput::publish()
{
    if (!m_pickupPublished) {
        if (auto failure = rename(m_stagedPickup, m_pickupPath))
            return failure;
        m_pickupPublished = true;
        stepDone();
    }
    if (auto failure = rename(m_stagedLocal, m_localPath))
        return failure;
    m_published = true;
    stepDone();
    return std::nullopt;
}

void RemittanceOutput::abandon()
{
    m_local.reset();
    m_pickup.reset();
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
