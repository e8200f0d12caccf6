// A person's name as the program shows it, in C++ and as an SQL expression, by one rule.
#pragma once

#include <QString>

namespace personname {

/// "LAST, FIRST MIDDLE". The rule for an empty part: each part is trimmed, the first and middle names
/// are joined by one space, the comma always follows the last name, and the whole is trimmed; a name
/// with no part at all is empty. So:
///   LAST FIRST MIDDLE → "LAST, FIRST MIDDLE"   no middle → "LAST, FIRST"   no first → "LAST, MIDDLE"
///   no first nor middle → "LAST,"   no last → ", FIRST MIDDLE"   nothing → ""
QString display(const QString& last, const QString& first, const QString& middle = {});

/// The same name computed by the database: `last`, `first` and `middle` are SQL expressions (column
/// names of the program, never an input; Null counts as empty). Without `middle` the name has two
/// parts ("LAST, FIRST"). Both engines run the expression.
QString displaySql(const QString& last, const QString& first, const QString& middle = {});

/// The system's user name of the password master, "LAST , FIRST" (a space before the comma, nothing
/// trimmed: "SANTOS , " when the first name is empty), as the status bar and the transmittal frame
/// show it; `last` and `first` are SQL expressions as above.
QString userSql(const QString& last, const QString& first);

/// Trims `name` and looks for " JR", " SR", " III", then " II" (exact case, anywhere); the first of
/// them found is answered ("JR", "SR", "III", "II") and `name` is cut before its blank, dropping
/// everything after it. Without a suffix `name` stays trimmed and the answer is "".
QString SplitNameSuffix(QString& name);

}  // namespace personname
