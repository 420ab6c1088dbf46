#pragma once

#include "reports/DrawnReportHeader.h"
#include "reports/OrderedRows.h"
#include "reports/Report.h"
#include "reports/ReportLogo.h"

#include "base/Centavos.h"

#include <QHash>
#include <QString>
#include <cstdint>

namespace zel {

class AppContext;

// The critique of a return drawn for frmRetorno, 11 debits a page, grouped by
// return code; a group's footer always carries the whole group's count and
// sum over every debit of the return with that code.
class CritiquePreview final : public Report {
public:
    static constexpr int kRowsPerPage = 11;
    static const QString kNoRecords;

    // Reads the debits of company `company` answered by the return file
    // `Nm_Arquivo` (compared without letter case) of sequence number
    // `Nr_Remessa`. Throws SqlError.
    CritiquePreview(const AppContext &context, int16_t company, qint64 Nr_Remessa, QString Nm_Arquivo);

    // No debit to show: frmRetorno then shows kNoRecords, marks the critique empty
    // and closes (see ReturnFileView::open).
    bool isEmpty() const { return m_rows.size() == 0; }
    // Total_Paginas.
    int pageCount() const override;
    void drawPage(int page, DrawingSurface &surface) override;

private:
    struct Totals {
        qint64 count = 0;
        Centavos total;
    };
    struct Row {
        QString code;
        QString description;
        QString name;
        QString company;
        QString agreement;
        QString dueDate;
        QString account;
        QString amount;
        // Movement code 0; a cancellation, or a debit of no movement code, is not.
        bool normalDebit = true;
    };

    Row rowAt(qint64 index);
    int drawHeading(DrawingSurface &surface, int page, const Row &first) const;
    int drawGroupFooter(DrawingSurface &surface, int line, const QString &code) const;

    DrawnReportHeader m_header;
    ReportLogo m_logo;
    QString m_fileName;
    OrderedRows m_rows;
    QHash<QString, Totals> m_totals;
};

} // namespace zel
