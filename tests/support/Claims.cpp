// Builders of claims and of the hospital's patient rows.
#include "Claims.h"

#include "ClaimStore.h"
#include "Connection.h"
#include "Fixture.h"
#include "Lookup.h"

namespace claims {

// Birth is stored as a date-time at midnight. Texts go in exactly as passed, so an empty middle
// name is handed over as a string and not turned into a null as the builders in the fixture
// namespace do for some columns.
void patient(const QString& hospNum, const QString& last, const QString& first, const QString& middle,
             const QString& sex, const QDate& birth) {
    fixture::insert(QStringLiteral("Patient_Data.tbMaster"),
                    {{QStringLiteral("HospNum"), hospNum},
                     {QStringLiteral("LastName"), last},
                     {QStringLiteral("FirstName"), first},
                     {QStringLiteral("MiddleName"), middle},
                     {QStringLiteral("Sex"), sex},
                     {QStringLiteral("BirthDate"), QDateTime(birth, QTime(0, 0))}});
}

// The patient row is not created here; hospNum has to match one made by patient() if the test
// joins the two. An invalid discharge becomes an empty QVariant, which stands for a patient still
// confined, so no placeholder date gets into DcrDate.
void admission(const QString& idNum, const QString& hospNum, const QDateTime& admitted, const QDateTime& discharged,
               const QString& account) {
    fixture::insert(QStringLiteral("Patient_Data.tbPatient"),
                    {{QStringLiteral("IDNum"), idNum},
                     {QStringLiteral("HospNum"), hospNum},
                     {QStringLiteral("AdmDate"), admitted},
                     {QStringLiteral("DcrDate"), discharged.isValid() ? QVariant(discharged) : QVariant()},
                     {QStringLiteral("AccountNum"), account}});
}

// The visit date goes into AdmDate, the same column name an admission uses, but in the out-patient
// table. No discharge or account is given for a visit.
void visit(const QString& idNum, const QString& hospNum, const QDateTime& visited) {
    fixture::insert(
        QStringLiteral("Patient_Data.tbOutPatient"),
        {{QStringLiteral("IDNum"), idNum}, {QStringLiteral("HospNum"), hospNum}, {QStringLiteral("AdmDate"), visited}});
}

// Mind the order of the last two arguments: the PhilHealth number comes before the TIN, while
// fixture::doctor takes the TIN first. Both are strings, so a swapped call still compiles.
void doctor(const QString& code, const QString& name, const QString& phicNumber, const QString& tin) {
    fixture::insert(QStringLiteral("Build_File.tbcoDoctor"), {{QStringLiteral("DoctorID"), code},
                                                              {QStringLiteral("DoctorName"), name},
                                                              {QStringLiteral("PhilHealthNum"), phicNumber},
                                                              {QStringLiteral("TinNumber"), tin}});
}

// Values are derived from v so that a field mixed up with another, or left over from another
// claim, shows up in a comparison. Keep v between 1 and 27: the discharge day is v + 4 and must
// stay within March, and v = 0 would give an invalid admission date. Single digits also keep the
// zip codes at four characters. The claim's ID comes from the caller and does not follow v.
// Nothing is saved here; the values are only set on the store.
void fillClaim(comp::ClaimStore& s, const QString& idNum, int v) {
    const QString n = QString::number(v);
    // Scales the amount by the variant and adds v centavos, so 100055 becomes 100056 for variant 1
    // and 200112 for variant 2. A zero amount therefore comes out as v centavos, not as zero.
    auto money = [v](qint64 centavos) { return Money::fromCentavos(centavos * v + v); };
    s.setClaimIDNum(idNum);
    s.setClaimHospitalNumber(QStringLiteral("H-") + n);
    s.setClaimLastName(QStringLiteral("DELA CRUZ") + n);
    s.setClaimFirstName(QStringLiteral("JUAN") + n);
    s.setClaimMiddleName(QStringLiteral("SANTOS") + n);
    s.setClaimStreet(n + QStringLiteral(" RIZAL ST"));
    s.setClaimBarangay(QStringLiteral("LAHUG") + n);
    s.setClaimZipCode(QStringLiteral("600") + n);
    s.setClaimAge(QString::number(40 + v));
    // This and the other two-way choices below follow the parity of v. Variants 1 and 2 differ in
    // them, but 1 and 3 share them, so pick one odd and one even variant when these fields must
    // differ.
    s.setClaimSex(v % 2 ? QStringLiteral("F") : QStringLiteral("M"));
    s.setClaimRelationship(v % 2 ? QStringLiteral("S") : QStringLiteral("C"));
    s.setClaimCondition(v % 2 ? QStringLiteral("D") : QStringLiteral("E"));
    s.setClaimCaseCode(v % 2 ? QStringLiteral("I") : QStringLiteral("C"));
    s.setClaimPTBFlag(v % 2 ? -1 : 0);
    s.setClaimAdmissionDateTime(QDateTime(QDate(2024, 3, v), QTime(8, 30)));
    // The discharge is handed over as month/day/year text, unlike the admission, which is a
    // QDateTime. The day is padded to two digits: variant 1 is admitted on 1 March and discharged
    // on "03/05/2024 14:45:00".
    s.setClaimDischargeDateTime(QStringLiteral("03/%1/2024 14:45:00").arg(v + 4, 2, 10, QLatin1Char('0')));
    s.ClaimEncoder().EncoderUser().setEncoderEmployeeCode(QStringLiteral("E0") + n);

    // A reference into the store's claim, so the setters below change that claim directly; a copy
    // would lose them.
    comp::ClaimMemberRecord& m = s.ClaimMember();
    m.setClaimMemberNumber(QStringLiteral("01-05000000%1-1").arg(v));
    // Cycles through the codes 1 to 5: variant 1 gives "2", variant 4 gives "5" and variant 5
    // wraps round to "1". Variants five apart share a code.
    m.setClaimMemberTypeCode(QString::number(v % 5 + 1));
    m.setClaimMemberLastName(QStringLiteral("DELA CRUZ") + n);
    m.setClaimMemberFirstName(QStringLiteral("PEDRO") + n);
    m.setClaimMemberMiddleName(QStringLiteral("REYES") + n);
    m.setClaimMemberStreet(n + QStringLiteral(" OSMENA BLVD"));
    m.setClaimMemberBarangay(QStringLiteral("CAPITOL") + n);
    m.setClaimMemberZipCode(QStringLiteral("601") + n);
    m.setClaimMemberBirthDate(QDate(1970, 1, v));
    m.ClaimMemberEmployer().setClaimEmployerNumber(QStringLiteral("20-00000%1-3").arg(v));
    m.ClaimMemberEmployer().setClaimEmployerName(QStringLiteral("ACME TRADING ") + n);
    m.ClaimMemberEmployer().setClaimEmployerAddress(QStringLiteral("MANDAUE CITY ") + n);

    comp::ClaimDiagnosesRecord& d = s.ClaimDiagnoses();
    d.setClaimAdmittingDiagnosis(QStringLiteral("FEVER ") + n);
    d.ClaimDiagnosisList().Add(1, QStringLiteral("PNEUMONIA ") + n, QStringLiteral("J18.") + n);
    d.ClaimDiagnosisList().Add(2, QStringLiteral("HYPERTENSION ") + n, QStringLiteral("I10"));
    // A blank place between two filled ones, so that a gap in the numbering is part of the test
    // claim and the fourth diagnosis keeps its own number.
    d.ClaimDiagnosisList().Add(3, QString(), QString());
    d.ClaimDiagnosisList().Add(4, QStringLiteral("DIABETES ") + n, QStringLiteral("E11.") + n);

    // Gives each of the fifteen cells its own amount, so swapped columns or categories cannot go
    // unnoticed. For variant 1 the first cell is 100056 centavos and the last, column 2 and
    // category 4, is 304056.
    comp::ChargeBreakdownRecord& b = s.ClaimComputation().ClaimChargeBreakdown();
    for (int col = 0; col < 3; ++col)
        for (int cat = 0; cat < 5; ++cat)
            b.set(comp::ChargeBreakdownRecord::Column(col), comp::ChargeBreakdownRecord::Category(cat),
                  money(100000 * (col + 1) + 1000 * cat + 55));

    comp::ClaimDoctorsRecord& docs = s.ClaimDoctors();
    // The added v centavos also break the sum of the three amounts: for variant 1 they are 500001,
    // 300001 and 200001, and the last two make 500002. Do not use these rows to check that the
    // parts add up to the whole.
    docs.ClaimPhysicians().Add(1, QStringLiteral("D1") + n, QStringLiteral("DR. ONE"), QStringLiteral("DAILY VISIT"),
                               QDate(2024, 3, v + 1), money(500000), money(300000), money(200000),
                               QStringLiteral("1100-0001"), QStringLiteral("111-222"));
    // Covers a doctor without a date or details. The middle amount is money(0), which is one
    // centavo for variant 1.
    docs.ClaimPhysicians().Add(2, QStringLiteral("D2") + n, QStringLiteral("DR. TWO"), QStringLiteral("CONSULT"),
                               QDate(), money(100000), money(0), money(100000), QString(), QString());
    // An entirely blank first place, followed by a filled second one. It uses Money() because
    // money(0) would put v centavos into a row meant to be empty.
    docs.ClaimSurgeons().Add(1, QString(), QString(), QString(), QDate(), Money(), Money(), Money(), QString(),
                             QString());
    // The date, v + 2 March, falls between admission on day v and discharge on day v + 4. The
    // anesthesiologist below has the same date.
    docs.ClaimSurgeons().Add(2, QStringLiteral("D3") + n, QStringLiteral("DR. THREE"), QStringLiteral("APPENDECTOMY"),
                             QDate(2024, 3, v + 2), money(2000000), money(1500000), money(500000),
                             QStringLiteral("1100-0003"), QStringLiteral("333-444"));
    docs.ClaimAnesthesiologists().Add(1, QStringLiteral("D4") + n, QStringLiteral("DR. FOUR"), QStringLiteral("GA"),
                                      QDate(2024, 3, v + 2), money(800000), money(600000), money(200000),
                                      QStringLiteral("1100-0004"), QStringLiteral("555-666"));
}

// The lines come in a fixed order, so two snapshots can be compared as lists and the first
// differing line names the member. A value added to fillClaim needs a line here too, or a loss of
// it goes unseen.
QStringList snapshot(comp::ClaimStore& s) {
    QStringList out;
    // Dates are written in ISO form. A null date or a null string gives nothing after the equals
    // sign, so null and empty look alike in a snapshot.
    auto add = [&out](const QString& name, const QVariant& value) {
        out << name + QLatin1Char('=') +
                   (value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate) : value.toString());
    };
    // Turns an amount into text first, since add takes a QVariant.
    auto money = [](Money m) { return m.toPlain(); };
    add("ClaimIDNum", s.ClaimIDNum());
    add("ClaimHospitalNumber", s.ClaimHospitalNumber());
    add("ClaimLastName", s.ClaimLastName());
    add("ClaimFirstName", s.ClaimFirstName());
    add("ClaimMiddleName", s.ClaimMiddleName());
    // fillClaim does not set this one; it sets only the separate name parts.
    add("ClaimPatientFullName", s.ClaimPatientFullName());
    add("ClaimStreet", s.ClaimStreet());
    add("ClaimBarangay", s.ClaimBarangay());
    add("ClaimZipCode", s.ClaimZipCode());
    add("ClaimAge", s.ClaimAge());
    add("ClaimSex", s.ClaimSex());
    add("ClaimRelationship", s.ClaimRelationship());
    add("ClaimCondition", s.ClaimCondition());
    add("ClaimCaseCode", s.ClaimCaseCode());
    add("ClaimPTBFlag", s.ClaimPTBFlag());
    // Formatted here because add handles only plain dates itself. This ISO form has no
    // milliseconds, so a difference below one second does not show.
    add("ClaimAdmissionDateTime", s.ClaimAdmissionDateTime().toString(Qt::ISODate));
    add("ClaimDischargeDateTime", s.ClaimDischargeDateTime());
    add("ClaimDischargeTime", s.ClaimDischargeTime());
    add("EncoderEmployeeCode", s.ClaimEncoder().EncoderUser().EncoderEmployeeCode());

    comp::ClaimMemberRecord& m = s.ClaimMember();
    add("ClaimMemberNumber", m.ClaimMemberNumber());
    add("ClaimMemberTypeCode", m.ClaimMemberTypeCode());
    // The member's last, first and middle names have no lines of their own; a change in them shows
    // only through this name.
    add("ClaimMemberName", m.ClaimMemberName());
    add("ClaimMemberStreet", m.ClaimMemberStreet());
    add("ClaimMemberBarangay", m.ClaimMemberBarangay());
    add("ClaimMemberZipCode", m.ClaimMemberZipCode());
    add("ClaimMemberBirthDate", m.ClaimMemberBirthDate());
    add("ClaimEmployerNumber", m.ClaimMemberEmployer().ClaimEmployerNumber());
    add("ClaimEmployerName", m.ClaimMemberEmployer().ClaimEmployerName());
    add("ClaimEmployerAddress", m.ClaimMemberEmployer().ClaimEmployerAddress());

    add("ClaimAdmittingDiagnosis", s.ClaimDiagnoses().ClaimAdmittingDiagnosis());
    const comp::ClaimDiagnosisList& dx = s.ClaimDiagnoses().ClaimDiagnosisList();
    // The count has its own line, so a lost or extra diagnosis is reported even when the remaining
    // ones agree.
    add("ClaimDiagnosisList.Count", dx.Count());
    // Items are numbered from 1, so the loop includes Count itself. Text and code are filled in by
    // one arg call, which keeps a percent sign within a diagnosis from being taken for a
    // placeholder.
    for (int i = 1; i <= dx.Count(); ++i)
        add(QStringLiteral("Diagnosis(%1)").arg(i), QStringLiteral("%1|%2|%3")
                                                        .arg(dx.Item(i).DiagnosisNumber())
                                                        .arg(dx.Item(i).DiagnosisText(), dx.Item(i).DiagnosisCode()));

    const comp::ChargeBreakdownRecord& b = s.ClaimComputation().ClaimChargeBreakdown();
    for (int col = 0; col < 3; ++col)
        for (int cat = 0; cat < 5; ++cat)
            add(QStringLiteral("Breakdown(%1,%2)").arg(col).arg(cat),
                money(b.amount(comp::ChargeBreakdownRecord::Column(col), comp::ChargeBreakdownRecord::Category(cat))));
    // These twelve saved amounts, and the two values after them, are not set by fillClaim; the
    // snapshot records whatever the store answers for them. There are four categories here against
    // five in the charge breakdown.
    const comp::SavedComputationRecord& sc = s.ClaimComputation().SavedComputation();
    for (int col = 0; col < 3; ++col)
        for (int cat = 0; cat < 4; ++cat)
            add(QStringLiteral("Saved(%1,%2)").arg(col).arg(cat),
                money(
                    sc.amount(comp::SavedComputationRecord::Column(col), comp::SavedComputationRecord::Category(cat))));
    add("SavedRUV", sc.SavedRUV());
    add("SavedRVS", sc.SavedRVS());

    // The pairs hold pointers to the store's own lists, so no list is copied. All three lists must
    // have the same type for this braced list to compile.
    for (auto [name, list] : {std::pair{"Physicians", &s.ClaimDoctors().ClaimPhysicians()},
                              std::pair{"Surgeons", &s.ClaimDoctors().ClaimSurgeons()},
                              std::pair{"Anesthesiologists", &s.ClaimDoctors().ClaimAnesthesiologists()}}) {
        add(QStringLiteral("%1.Count").arg(QLatin1String(name)), list->Count());
        for (int i = 1; i <= list->Count(); ++i) {
            const comp::ClaimDoctorItem& it = list->Item(i);
            // One line per doctor with nine fields joined by bars. A missing date leaves an empty
            // field, so the later fields keep their places.
            add(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i),
                QStringList{it.ClaimDoctorCode(), it.ClaimDoctorName(), it.ClaimDoctorServices(),
                            it.ClaimDoctorDatePerformed().toString(Qt::ISODate), money(it.ClaimDoctorActualPF()),
                            money(it.ClaimDoctorPhilHealthPF()), money(it.ClaimDoctorPatientPF()),
                            it.ClaimDoctorDetail1(), it.ClaimDoctorDetail2()}
                    .join(QLatin1Char('|')));
        }
    }
    return out;
}

// The table name is put into the text because a placeholder cannot stand for a table; the ID is
// bound as a value. COUNT answers one row even when nothing matches, so a claim without rows gives
// 0. The table must have an IDNum column.
int rows(const QString& table, const QString& idNum) {
    return db::lookupInt(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IDNum = ?").arg(table), {idNum},
                         QStringLiteral("n"));
}

}  // namespace claims
