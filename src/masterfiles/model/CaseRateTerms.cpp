// The terms and conditions of a case-rate code without widgets.
#include "CaseRateTerms.h"

#include "AuditLog.h"
#include "CaseRatesData.h"
#include "Connection.h"
#include "DbError.h"
#include "RecordStamp.h"
#include "Transaction.h"

namespace masterfiles::terms {

namespace {

/// A whole number typed in a box: empty or blanks read 0; nullopt when it is not one.
std::optional<int> whole(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    // toInt() refuses "1.5" and "2 days" through ok, but it does read "-1", so negatives need
    // their own test.
    if (!ok || n < 0) return std::nullopt;
    return n;
}

/// The part of the audit remark after the code: ", Term: 1, Hours: 24, Age:5, Status: 1, TermNum: 3".
QString remarkOf(const Entry& e, int termNum) {
    // Hours and age are written as typed and the option as its number. Option "All" with hours
    // "24" and no age, active, as term 3 gives ", Term: 4, Hours: 24, Age:, Status: 1, TermNum:
    // 3", though the age is stored as 0.
    return QStringLiteral(", Term: %1, Hours: %2, Age:%3, Status: %4, TermNum: %5")
        .arg(termsNumber(e.option))
        .arg(e.hours.trimmed(), e.age.trimmed())
        .arg(e.active ? 1 : 0)
        .arg(termNum);
}
}  // namespace

int termsNumber(const QString& option) {
    // The words are looked up through optionText(), so both directions share one list. The match
    // is exact: "all" or "All " gives 0.
    for (int n = 1; n <= 4; ++n)
        if (option == optionText(n)) return n;
    return 0;
}

QString optionText(int terms) {
    static const char* words[] = {"Above", "Below", "Only", "All"};
    // The range test guards the array index: 1 picks the first word, 4 the last, and 0 or 5 gives
    // an empty text.
    return terms >= 1 && terms <= 4 ? QLatin1String(words[terms - 1]) : QString();
}

bool accepted(const Entry& e) {
    if (!e.hours.isEmpty() && !e.option.isEmpty() && !e.age.isEmpty()) return true;
    // Only "All" may go without an age: hours "24" with "All" and no age is accepted, the same
    // with "Above" is refused.
    return !e.hours.isEmpty() && e.option == QLatin1String("All") && e.age.isEmpty();
}

std::optional<QString> numberProblem(const Entry& e) {
    // The test is for a missing value, not for zero: a blank age reads 0 and passes, "abc" or "-1"
    // is refused.
    if (!whole(e.age)) return QStringLiteral("The age must be a whole number of years.");
    if (!whole(e.hours)) return QStringLiteral("The hours must be a whole number.");
    return std::nullopt;
}

int add(db::Connection& c, const QString& code, const Entry& e, const QString& user) {
    const QString caller = QStringLiteral("frmCaserateTerms.Add");
    const QString crcode = code.trimmed();
    for (int attempt = 1;; ++attempt) {
        int termNum = 0;
        try {
            // The transaction ends with the try block, before the handler runs, so a failed
            // attempt is rolled back before the handler queries the table.
            db::Transaction t(c, caller, db::Transaction::Allocation);
            // The results of whole() are used without a test, so the entry must have passed
            // numberProblem() before it comes here. The same holds for update().
            termNum = database::caserates::insertTerm(c, crcode, *whole(e.age), termsNumber(e.option), *whole(e.hours),
                                                      e.active, caller);
            database::writeAuditRow(c, user, QStringLiteral("Added Code: ") + crcode + remarkOf(e, termNum), QString(),
                                    caller);
            t.commit();
            return termNum;
        } catch (const db::DbError&) {
            // another workstation took that number meanwhile: take the next one
            const bool taken = termNum > 0 && database::caserates::termExists(c, crcode, termNum, caller);
            if (attempt >= 3 || !taken) throw;
        }
    }
}

namespace {
database::stamps::Record termRow(const QString& code, int termNum) {
    return database::caserates::termRecord(code, termNum);
}
}  // namespace

int stamp(db::Connection& c, const QString& code, int termNum) {
    return database::stamps::read(c, termRow(code, termNum), QStringLiteral("frmCaserateTerms.LoadTermInfo"));
}

bool update(db::Connection& c, const QString& code, int termNum, const Entry& e, int opened, const QString& user) {
    const QString caller = QStringLiteral("frmCaserateTerms.Update");
    db::Transaction t(c, caller, db::Transaction::Allocation);
    // a term deleted elsewhere is told as such
    if (database::stamps::read(c, termRow(code, termNum), caller) < 0) return false;
    // A stamp that differs from `opened` throws here, before anything is written.
    database::stamps::check(c, termRow(code, termNum), opened, user, caller);
    const int rows = database::caserates::updateTerm(c, code.trimmed(), termNum, *whole(e.age), termsNumber(e.option),
                                                     *whole(e.hours), e.active, caller);
    // Leaving without a commit rolls the transaction back, and no audit row is written for a term
    // that was not changed.
    if (rows == 0) return false;
    database::writeAuditRow(c, user, QStringLiteral("Updates Code: ") + code.trimmed() + remarkOf(e, termNum),
                            QString(), caller);
    t.commit();
    return true;
}

bool remove(db::Connection& c, const QString& code, const QString& termNum, const QString& user) {
    const QString caller = QStringLiteral("frmCaserateTerms.Delete");
    // Unlike update(), a delete compares no change stamp: it removes the term as it is stored now,
    // even if it was edited after the grid was filled.
    db::Transaction t(c, caller);
    // Text that is not a number reads 0. add() numbers terms from 1, so such a text matches none
    // of its terms and the answer is false.
    const int rows = database::caserates::deleteTerm(c, code.trimmed(), termNum.trimmed().toInt(), caller);
    if (rows == 0) return false;
    database::writeAuditRow(c, user,
                            QStringLiteral("Delete Code: ") + code.trimmed() + QStringLiteral(", term: ") + termNum,
                            QString(), caller);
    t.commit();
    return true;
}

}  // namespace masterfiles::terms
