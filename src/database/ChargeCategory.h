// A billing line's charge category: the one rule every reader of the hospital's billing lines follows
// (the actual charges of a computation, the slashing lists, the charges statement).
#pragma once

#include <QString>

namespace database::chargecategory {

/// The charge category of a billing line `b` joined with its revenue code `r`
/// (`Build_File.tbcoRevenueCode`), an SQL expression for both engines:
/// '1' room and board, '2' drugs and medicines, '3' X-ray, laboratory and others, '4' operating room,
/// 'N' no hospital charge. In this order:
///  1. a revenue group (`LGRP`) '1' to '4' is the category itself;
///  2. doctors' fees ('MD', 'MF', 'FD'), the case rate ('CF') and the hospital claim ('SS') are no charge,
///     nor is any revenue code of group 'P' (professional fees);
///  3. the revenue group's letter: 'R' room and board, 'D' drugs and medicines, 'O' operating room,
///     'X' X-ray, 'L' laboratory and 'S' supplies X-ray, laboratory and others;
///  4. without a known group, the revenue code: 'RA' and 'RB' room and board, 'OR' operating room,
///     the pharmacy's location '20' drugs and medicines, anything else X-ray, laboratory and others.
inline QString sql(const QString& bill = QStringLiteral("b"), const QString& revenue = QStringLiteral("r")) {
    return QStringLiteral(
               "CASE WHEN %2.LGRP IN ('1', '2', '3', '4') THEN %2.LGRP "
               "WHEN %1.RevenueID IN ('MD', 'MF', 'FD', 'CF', 'SS') OR %2.LGRP = 'P' THEN 'N' "
               "WHEN %2.LGRP = 'R' THEN '1' WHEN %2.LGRP = 'D' THEN '2' WHEN %2.LGRP = 'O' THEN '4' "
               "WHEN %2.LGRP IN ('X', 'L', 'S') THEN '3' "
               "WHEN %1.RevenueID IN ('RA', 'RB') THEN '1' WHEN %1.RevenueID = 'OR' THEN '4' "
               "WHEN %2.LocationID = '20' THEN '2' ELSE '3' END")
        .arg(bill, revenue);
}

}  // namespace database::chargecategory
