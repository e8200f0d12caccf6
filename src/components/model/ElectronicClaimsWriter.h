// The insurer's electronic claims file: claim rows and list rows in, the file's text out.
#pragma once

#include "Errors.h"
#include "Recordset.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>

namespace eclaims {

/// The texts of the file that no claim row carries: the hospital's mailing address, the address of
/// the statement-of-account document and the password of the hospital's account with the insurer's
/// electronic claims service (from a protected setting; the rows never carry it).
struct FixedTexts {
    QString mailingAddress;
    QString documentUrl;
    QString userPassword;
};

/// The list rows of one claim: its key (`PxID`) and the list kind (1 diagnosis codes, 2 procedure
/// codes, 3 professionals, 4 case rates, 6 drugs and medicines), as MedicRep_PatientXML_Multiple
/// answers them.
using ListSource = std::function<db::Recordset(const QString& pxId, int kind)>;

/// Serves claim by claim the lists of many claims read at once (MedicRep_PatientXML_Multiple with the
/// claims' keys: each row led by its claim's `PxID`), given by kind.
ListSource listsOf(const QMap<int, db::Recordset>& byKind);

/// The two writers: the transmittals the user selected, and every claim of a transmittal date
/// (which writes the newborn-care element twice for every claim).
enum class Variant { Selection, AllOfDate };

/// Raised when there is no claim to write; nothing is written then.
class NoClaimsError : public AppError {
public:
    NoClaimsError();
};

/// Writes the whole file from the claim rows (MedicRep_PatientXML_NEW or _ALL: the envelope from
/// the first row, then one claim per row) and the claim's lists, one element per line, each line
/// ending in CR LF, with no declaration and no indentation. Every value stands as the rows hold it,
/// escaped as XML needs (escape()); the only values the writer works out are the name suffixes and
/// the two totals of the fees. Raises NoClaimsError for claim rows without a row.
QString write(const db::Recordset& claims, const ListSource& lists, const FixedTexts& fixed,
              Variant variant = Variant::Selection);

/// Receives the file's bytes (encode()) a piece at a time, in order.
using Sink = std::function<void(const QByteArray& piece)>;

/// Writes the same file as write(), handing its bytes to `sink` a piece at a time, so that the whole
/// file's text is never held at once; raises NoClaimsError, before any piece, for claim rows without
/// a row.
void write(const db::Recordset& claims, const ListSource& lists, const FixedTexts& fixed, Variant variant,
           const Sink& sink);

/// The file's bytes. The text is plain ASCII (escape() writes every other character as a character
/// reference), so the file is one byte a character, and any XML reader, which takes a file without a
/// declaration for UTF-8, reads it as written.
QByteArray encode(const QString& text);

/// A value as it may stand between single quotes: & < > ' " as entities; tab, CR and LF and every
/// character beyond ASCII as character references ("O'BRIEN" gives "O&apos;BRIEN", "NIÑA" gives
/// "NI&#209;A"); a character XML does not allow (a control character other than tab, CR and LF,
/// U+FFFE, U+FFFF, half of a surrogate pair) is left out.
QString escape(const QString& value);

/// The total of a fee line: the charges less the discount less the insurer's benefit, in its
/// shortest plain form ("250", "312.5"); empty when one of the three is missing or not a number.
QString totalAmount(const QVariant& charges, const QVariant& discount, const QVariant& benefit);

}  // namespace eclaims
