#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>

namespace zel {

// The company the user or a zel-batch command works for: what its lots, files
// and reports are made with. The companies register puts the saved row in use
// when the company in use is edited, so this value is the stored row.
struct CompanyInUse {
    // EM_Codigo; 0 while no company is chosen.
    int16_t code = 0;
    // EM_Sigla, part of the remittance file names.
    QString abbreviation = {};
    // EM_Cod_Convenio, which names the company folder.
    QString agreement = {};
    // EM_Nome, written in the remittance header and the borderô.
    QString name = {};
    // Deleted while in use: it stays chosen and named in the status bar, and
    // its folders are still looked at, but no lot or return is made for it.
    bool deleted = false;

    bool chosen() const { return code != 0; }
    // Chosen and still stored.
    bool exists() const { return chosen() && !deleted; }
    // The main window's status-bar text: "code - name"; empty while none is chosen.
    QString status() const;

    // The stored company of that code; nullopt when no company has it. Throws SqlError.
    static std::optional<CompanyInUse> read(const QSqlDatabase &db, int16_t code);
};

} // namespace zel
