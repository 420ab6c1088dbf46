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

void removeQuietly(const QString &path)
{
    std::error_code ignored;
    fs::remove(pathOf(path), ignored);
}

QString besideAs(const QString &path, const QString &name)
{
    return QFileInfo(path).path() + u'/' + name;
}

} // namespace

RemittanceOutput::RemittanceOutput(QString localPath, QString pickupPath)
    : m_localPath(std::move(localPath))
    , m_pickupPath(std::move(pickupPath))
    , m_stagedPickup(besideAs(m_pickupPath, stagingName(QFileInfo(m_pickupPath).fileName())))
    , m_previousLocal(besideAs(m_localPath, u'.' + QFileInfo(m_localPath).fileName() + QStringLiteral(".anterior")))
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

std::optional<StepFailure> RemittanceOutput::open()
{
    m_writeFailure.reset();
    m_buffer.clear();
    m_local = std::make_unique<QSaveFile>(m_localPath);
    if (!files::openForSaving(*m_local))
        return StepFailure::of(m_localPath, *m_local);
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
            m_writeFailure = StepFailure::of(m_localPath, *m_local);
        else if (!files::writeAll(*m_pickup, m_buffer))
            m_writeFailure = StepFailure::of(m_stagedPickup, *m_pickup);
    }
    m_buffer.clear();
    return !m_writeFailure;
}

std::optional<StepFailure> RemittanceOutput::finish()
{
    std::optional<StepFailure> failure;
    if (!writeOut())
        failure = m_writeFailure;
    else if (!m_pickup->commit())
        failure = StepFailure::of(m_stagedPickup, *m_pickup);
    else
        failure = setPreviousAside();
    if (!failure && !m_local->commit())
        failure = StepFailure::of(m_localPath, *m_local);
    if (failure) {
        abandon();
        return failure;
    }
    m_localInPlace = true;
    return std::nullopt;
}

std::optional<StepFailure> RemittanceOutput::publish()
{
    std::error_code error;
    fs::rename(pathOf(m_stagedPickup), pathOf(m_pickupPath), error);
    if (error)
        return StepFailure::of(m_pickupPath, error);
    m_published = true;
    removeQuietly(m_previousLocal);
    return std::nullopt;
}

void RemittanceOutput::abandon()
{
    m_local.reset();
    m_pickup.reset();
    removeQuietly(m_stagedPickup);
    bool keepPrevious = false;
    if (m_localInPlace) {
        std::error_code error;
        if (m_hadPrevious)
            fs::rename(pathOf(m_previousLocal), pathOf(m_localPath), error);
        else
            fs::remove(pathOf(m_localPath), error);
        // An earlier local file that could not be put back stays beside it.
        keepPrevious = m_hadPrevious && error;
        m_localInPlace = false;
    }
    if (!keepPrevious)
        removeQuietly(m_previousLocal);
    m_hadPrevious = false;
}

std::optional<StepFailure> RemittanceOutput::setPreviousAside()
{
    if (!QFileInfo(m_localPath).isFile())
        return std::nullopt;
    removeQuietly(m_previousLocal);
    std::error_code error;
    fs::create_hard_link(pathOf(m_localPath), pathOf(m_previousLocal), error);
    if (error) {
        error.clear();
        fs::copy_file(pathOf(m_localPath), pathOf(m_previousLocal), error);
        if (error)
            return StepFailure::of(m_previousLocal, error);
    }
    m_hadPrevious = true;
    return std::nullopt;
}

} // namespace zel
