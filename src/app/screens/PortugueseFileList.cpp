/*
 * Rewrites the display text of the size and date columns in Brazilian Portuguese and passes other
 * requests on unchanged.
 */
#include "app/screens/PortugueseFileList.h"

#include <QFileSystemModel>
#include <QLocale>

namespace zel {

QVariant PortugueseFileList::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files || role != Qt::DisplayRole || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    // The file model answers only for its own indexes, not for the proxy's.
    const QModelIndex file = mapToSource(index);
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    if (index.column() == kDateColumn)
        return portuguese.toString(files->lastModified(file), QStringLiteral("dd/MM/yyyy HH:mm"));
    // A folder keeps the file model's own text in the size column.
    if (files->isDir(file))
        return QIdentityProxyModel::data(index, role);
    return portuguese.formattedDataSize(files->size(file));
}

} // namespace zel
