/*
 * Gives each start-up message one definition. The inline constants are a single object across all
 * sources that include them, and adjacent literals are joined by the compiler, so a line breaks
 * only where the text itself holds a \r or \r\n. Most entries are complete messages; a few are
 * beginnings to which the caller appends the error details, and one is a function because its
 * variable part sits in the middle.
 */
#pragma once

#include <QString>

// The texts of the start-up, the compaction and the activation checks,
// shared by the program and the batch front.
namespace zel::StartupTexts {

// checkInstance() shows this when the lock is held by another copy, then returns false.
inline const QString kAlreadyRunning =
    QStringLiteral("Atenção! Já existe uma chamada para este programa ativa nesta máquina. \r"
                   "Esta 2ª chamada  será abortada.");

// Shown by openEnvironment() when today's date, as the system writes it, does not pass the format
// check.
inline const QString kDateFormat =
    QStringLiteral("A data do sistema de sua máquina não está no formato adequado para este programa.\r"
                   "O formato deverá ser ajustado para DD/MM/AAAA.\r\r"
                   "Para ajustá-la use a opção CONFIGURAÇÕES REGIONAIS no PAINEL DE CONTROLE.\r"
                   "e siga as instruções abaixo:\r\r"
                   "1) Clique na guia de DATA. \r"
                   "2) No campo ESTILO DA DATA ABREVIADA, selecione o formato dd/MM/aaaa.\r"
                   "3) Clique no botão OK para aplicar e finalizar a alteração.\r"
                   "4) Feche as janelas e execute novamente o programa.");

// The database's file name is spelled out in this and several other texts, so renaming the file
// means editing each of them.
inline const QString kDatabaseMissing = QStringLiteral("O Banco de Dados ( ZEL.Mdb ) não foi encontrado.\r"
                                                       "O programa será finalizado...");

// Like its neighbours, it announces that the program will end, so whoever shows it must stop the
// start-up.
inline const QString kDatabaseUnreadable =
    QStringLiteral("O Banco de Dados ( ZEL.Mdb ) não pode ser lido: sem permissão de leitura.\r"
                   "O programa será finalizado...");

inline const QString kDatabaseReadOnly =
    QStringLiteral("O Banco de Dados ( ZEL.Mdb ) está com a propriedade de 'Somente Leitura'.\r"
                   "Retire esta propriedade e execute novamente o programa.\r"
                   "O programa será finalizado...");

// Asks the user to close the other program, unlike the read-only text above, which asks for a
// change to the file itself.
inline const QString kDatabaseInUse = QStringLiteral("O Banco de Dados ( ZEL.Mdb ) está em uso por outro programa.\r"
                                                     "Feche o outro programa e execute novamente este programa.\r"
                                                     "O programa será finalizado...");

// Followed by the error number, " ==> " and the description.
inline const QString kDatabaseDamaged = QStringLiteral("Banco de Dados avariado...\rNúmero do erro: ");

// A complete text with nothing to append, unlike kDatabaseDamaged.
inline const QString kReplaceDatabase = QStringLiteral("Subtitua o Banco de Dados atual,\r"
                                                       "por sua cópia de segurança...\r\r"
                                                       "O programa agora, será finalizado...");

// firstRunNotice() reads Yes as closing the program and No as going on, so the final question must
// keep that sense if the text is reworded.
inline const QString kFirstRun =
    QStringLiteral("Esta é a primeira vez que este programa é executado.\r\r"
                   "Se o motivo desta instalação, foi problemas técnicos\r"
                   "ocorridos com a instalação anterior, você deverá restaurar\r"
                   "sua Cópia de Segurança do Banco de Dados ( ZEL.Mdb ).\r\r"
                   "Copie a segurança para a pasta na qual este programa foi instalado.\r\r"
                   "Nota: Caso sua segurança tenha sido gravada em CD,\r"
                   "         você deverá retirar do Banco de Dados a propriedade\r"
                   "         de 'Somente Leitura', só então será possível sua utilização...\r\r"
                   "Deseja fechar o programa para restaurar a segurança?");

// Shown when the activation probe is refused; the main window is then asked to close the program.
inline const QString kNoFolderPermission = QStringLiteral("Você não tem permissão para criar Pastas\r\n"
                                                          "Favor procurar o responsável pela TI");

// The program folder refuses the single-instance lock file.
inline QString folderNotWritable(const QString &folder)
{
    // The folder is inserted as given; checkInstance() converts it to native separators first.
    return QStringLiteral("Não é possível gravar na pasta do programa:\r") + folder
        + QStringLiteral("\rFavor procurar o responsável pela TI");
}

// Asked with No as the default answer, so the compaction needs a deliberate Yes.
inline const QString kCompactQuestion = QStringLiteral("Aplicativo ZEL\r\nVocê quer compactar o banco de dados?");
inline const QString kCompactTitle = QStringLiteral("Compactação do Banco de Dados");
// Here Yes means the backup already exists, and only that answer leads to the compaction.
inline const QString kBackupQuestion =
    QStringLiteral("É imprescindível que você faça o backup do arquivo 'zel.mdb' antes de continuar\r\n"
                   "Você já o fez?");
inline const QString kBackupTitle = QStringLiteral("Backup");
// Follows a No to kBackupQuestion, after which offerCompaction() returns false.
inline const QString kBackupMissing = QStringLiteral("Favor providenciar o backup!");
// Shown only once the compaction step has ended without an exception.
inline const QString kCompacted = QStringLiteral("Arquivo compactado com sucesso!");
inline const QString kNoCompactPermission = QStringLiteral("Você não tem permissão para compactar o arquivo!");
// The totals kept per lot and per account had missed changes of the debits
// (made without their triggers) and were summed again.
inline const QString kTotalsRebuilt =
    QStringLiteral("Os totais dos lotes e dos clientes não correspondiam aos débitos gravados\r"
                   "e foram refeitos a partir deles.");
// Followed by the error number, " - " and the description.
inline const QString kErrorPrefix = QStringLiteral("Erro: ");

} // namespace zel::StartupTexts
