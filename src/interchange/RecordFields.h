#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// Positions of the fields read from interchange files (1-based, inclusive),
// one namespace per record code, and the cutting of any line into them.
namespace zel::records {

struct Field {
    qsizetype start;
    qsizetype width;
};

// The record code of every kind.
inline constexpr Field code{1, 1};

// "A": header of remittances, returns and processing reports.
namespace header {
inline constexpr Field fileCode{2, 1};
inline constexpr Field agreement{3, 20};
inline constexpr Field agreementPrefix{3, 4};
inline constexpr Field companyName{23, 20};
inline constexpr Field bankCode{43, 3};
inline constexpr Field bankName{46, 20};
inline constexpr Field generationDate{66, 8};
inline constexpr Field sequenceNumber{74, 6};
inline constexpr Field layoutVersion{80, 2};
inline constexpr Field service{82, 17};
inline constexpr Field blanks{99, 52};
inline constexpr char kReturnFileCode = '2';
inline constexpr QByteArrayView kService = "DEBITO AUTOMATICO";
} // namespace header

// "E" (remittance) and "F" (return): one debit; F carries the return code
// where E carries the currency.
namespace debit {
inline constexpr Field clientId{2, 25};
inline constexpr Field blanksAfterId{27, 4};
inline constexpr Field account{31, 10};
inline constexpr Field blanksAfterAccount{41, 4};
inline constexpr Field date{45, 8};
inline constexpr Field amount{53, 15};
inline constexpr Field currency{68, 2};
inline constexpr Field returnCode{68, 2};
inline constexpr Field companyUse{70, 60};
inline constexpr Field idType{130, 1};
inline constexpr Field idZero{131, 1};
inline constexpr Field cnpjCpf{132, 14};
inline constexpr Field blanksAfterCnpjCpf{146, 4};
inline constexpr Field movement{150, 1};
} // namespace debit

// "B": the client's option for automatic debit.
namespace option {
inline constexpr Field clientId{2, 25};
inline constexpr Field blanksAfterId{27, 4};
inline constexpr Field account{31, 10};
inline constexpr Field blanksAfterAccount{41, 4};
inline constexpr Field date{45, 8};
inline constexpr Field blanks{53, 97};
inline constexpr Field movement{150, 1};
} // namespace option

// "C": an occurrence about a client.
namespace occurrence {
inline constexpr Field clientId{2, 25};
inline constexpr Field blanksAfterId{27, 4};
inline constexpr Field account{31, 10};
inline constexpr Field blanksAfterAccount{41, 4};
inline constexpr Field first{45, 40};
inline constexpr Field second{85, 40};
inline constexpr Field blanks{125, 25};
inline constexpr Field movement{150, 1};
} // namespace occurrence

// "Z": trailer of a remittance.
namespace trailer {
inline constexpr Field recordCount{2, 6};
inline constexpr Field total{8, 17};
inline constexpr Field blanks{25, 126};
} // namespace trailer

// "J": one line of a processing report.
namespace report {
inline constexpr Field sequenceNumber{2, 6};
inline constexpr Field generationDate{8, 8};
inline constexpr Field recordCount{16, 6};
inline constexpr Field total{22, 17};
inline constexpr Field processingDate{39, 8};
} // namespace report

struct NamedField {
    QString name;
    QString value;
};

// A line cut into the fields of its record code. `known` is false for a code
// outside A, B, C, E, F, J and Z, which readers skip.
struct ParsedRecord {
    char code = '\0';
    bool known = false;
    QList<NamedField> fields;
};

ParsedRecord parse(QByteArrayView line);

} // namespace zel::records
