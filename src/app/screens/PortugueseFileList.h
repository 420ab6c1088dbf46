#pragma once

#include <QIdentityProxyModel>

namespace zel {

// The file list of Qt's own file dialog as the program speaks: a file's
// size and the date and time it was changed in Brazilian Portuguese
// (02/01/2027 10:56, 1,5 KiB), where the list would show them in the
// system's language. Set it on a QFileDialog with setProxyModel.
class PortugueseFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The columns of the dialog's file list.
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};

} // namespace zel
