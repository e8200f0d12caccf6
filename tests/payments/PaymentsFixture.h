// Claims with their hospital claims, payments and saved computations for the payment tests.
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace payfix {

/// A stored claim (tbMedPatient) of that key, admitted 03/01/2024 and discharged 03/04/2024, member
/// "DELA CRUZ, JUAN" 01-234567890-1; `denied` and `refunded` tag it.
void claim(const QString& key, bool denied = false, bool refunded = false);
/// The claim's hospital claim in its own source: an 'SS' billing line of the admission ("D": the
/// claim's actual charges), beside a line of another revenue that must not count.
void hospitalClaim(const QString& key, const QString& amount);
/// A payment of the claim (the amount, its tax, the date paid 04/10/2024 unless given).
void payment(const QString& key, int order, const QString& orNumber, const QString& amount,
             const QString& tax = QStringLiteral("0"), const QDate& paid = QDate(2024, 4, 10));
/// The claim's saved computation whose hospital claim is `amount` (all in room and board).
void savedComputation(const QString& key, const QString& amount);
/// A column of a table's row of the claim, as text.
QString value(const QString& table, const QString& key, const QString& column);
/// Rows of a table of the claim.
int count(const QString& table, const QString& key);
/// The deletion password dialog answers with employee E01 and the typed password.
void scriptDeletePassword(const QString& password);
/// The re-validations asked since the host's requests were last cleared: "remark|claim key box".
QStringList revalidations();
/// The questions asked since the recorder was last cleared: "text|title|icon" (the icon's name:
/// "none", "question", "information", "critical", "exclamation", "warning").
QStringList questions();

}  // namespace payfix
