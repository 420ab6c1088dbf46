#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>

namespace zel {

// The company the user or a zel-batch command works for: what its lots, files
// and reports are made with.
struct CompanyInUse {
    // EM_Codigo; 0 while no company is chosen.
    int16_t code = 0;
    // EM_Sigla, part of the remittance file names.
    QString abbreviation = {};
    // EM_Cod_Convenio, which names the company folder.
    QString agreement = {};
    // The main window's status-bar text: "code - name".
    QString status = {};

    bool chosen() const { return code != 0; }

    // The stored company of that code; nullopt when no company has it. Throws SqlError.
    static std::optional<CompanyInUse> read(const QSqlDatabase &db, int16_t code);
};

} // namespace zel
