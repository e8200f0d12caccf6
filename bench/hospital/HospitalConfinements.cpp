// The generated hospital's confinements, each with its claim and what became of it (Generation.h).
#include "Generation.h"

#include "Connection.h"
#include "Transaction.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace bench {

// Turns each drawn confinement into rows of the hospital's and the insurer's tables, in one pass
// that looks back at none of them. An iteration fixes the kind, patient and stay, writes the
// hospital's own rows, and only for a claimed discharge goes on to the claim, its status dates,
// doctors, charges and payment. The open receipt, the reference counters and the due flags carry
// over between iterations. The draws come from running sequences, so adding, dropping or
// reordering one changes what follows it. Rows wait in the shared writers, which must be flushed
// before each commit.
void writeConfinements(db::Connection& c, Writers& w, Random& rnd, const HospitalOptions& options, const Scale& scale,
                       const People& people, const std::function<void(const QString&)>& say,
                       const QElapsedTimer& clock) {
    const int claims = scale.claims, patientCount = scale.patientCount, employerCount = people.employerCount;
    const QDateTime nowTime = scale.nowTime;
    const qint64 now = scale.now, today = scale.today, span = scale.span, start = scale.start;
    const std::vector<Doctor>& doctors = people.doctors;
    const QStringList& clerks = people.clerks;
    const std::vector<Patient>& patients = people.patients;
    // Whole days of 24 hours, rounded down: a test such as ageDays(dcr) > 3 first holds when four
    // full days have passed.
    auto ageDays = [&](qint64 wall) { return (now - wall) / kDay; };
    // Later events are drawn as an earlier time plus some days, which can run past the hospital's
    // clock. The cap puts them one minute before now, so a recent claim has no event in the
    // future.
    auto capNow = [&](qint64 wall) { return std::min(wall, now - 60); };

    // ---- the confinements, oldest first, each with its claim
    BulkInsert& admissions =
        w("Patient_Data.tbPatient", cols("IDNum,HospNum,AdmDate,DcrDate,AccountNum,MedicareType,RoomID,"
                                         "Used_PHICMemberNumber,AttendingDoctorID"));
    // Writers finds a table by its name alone, so the columns given at the first call are the ones
    // used. It keeps each BulkInsert behind a unique_ptr, so these references stay valid while
    // further tables are added.
    BulkInsert& histories = w("Patient_Data.tbPatientHistory", cols("IDNum,AdmDiagnosis,FinalDiagnosis"));
    BulkInsert& visits =
        w("Patient_Data.tbOutPatient", cols("IDNum,HospNum,AdmDate,DcrDate,MedicareType,HemoNum,ERNum,isHemodialysis,"
                                            "Used_PHICMemberNumber"));
    BulkInsert& bills = w("Billing.tbBillDailyBill", cols("IDNum,RevenueID,ItemID,RefNum,Amount,Quantity"));
    BulkInsert& opBills =
        w("Billing.tbBillOPDailyOut", cols("IDNum,RevenueID,ItemID,RefNum,Amount,Quantity,TransDate"));
    BulkInsert& claimRows =
        w("Medicare.tbMedPatient",
          cols("IDNum,HospNum,MemberNumber,MemberType,AdmDate,DcrDate,Age,PatientDays,LastName,FirstName,MiddleName,"
               "Street,Barangay,"
               "ZipCode,Sex,Condition,CaseCode,DischargeText,DischargeTime,PTBFlag,ClaimDate,EncoderUserID,"
               "AdmDiagnosis,isFiled,"
               "TagTransmittal,TransmittalNum,TransDate,TransUserID,TransBatch,PHICReceived,PaymentDenied,DateDenied,"
               "ReasonDenied,"
               "isTagRTH,RTHDate,RTHReason,TagRefiled,RefiledNum,RefiledDate,LateSubmission,directFreason,"
               "isRefunded,RefundDate,TotalRefunded,VoucherNum,ForPurging,DirectIdnum"));
    BulkInsert& relationships = w("Medicare.tbMedRelationship", cols("IDNum,Relationship,MemberNumber"));
    BulkInsert& form1 = w("Medicare.tbMedForm1", cols("IDNum,MemberNumber,MemberType,employernum,Form1User,Form1date"));
    BulkInsert& otherHospitals =
        w("Medicare.tbPHICOtherHospital",
          cols("MemberNumber,OrderNum,IDNum,HospNum,ConfinementPeriod,HospitalName,FirstICDRVS,"
               "RoomAndBoard,Drugs,Others,ORFee,PhysicianFee,EncodedBy"));
    QHash<QString, int> otherHospitalCount;         // the member's confinements elsewhere recorded so far
    Random elsewhere(options.seed ^ 0x0DD5EEDULL);  // their own draws: the rest of the hospital stays as it was
    BulkInsert& diagnoses = w("Medicare.tbMedDiagnosis", cols("IDNum,DiagID,Diagnosis,ICDCode"));
    BulkInsert& claimDoctors =
        w("Medicare.tbMedDoctors", cols("IDNum,DocCode,DocType,ActualPF,MedicarePF,PatientPF,ServicePerformed,"
                                        "DatePerformed,OrderNum,DoctorName,PHICNumber,TinNumber,SurgeonOperationDate,"
                                        "OrNumber,Payment,DatePaid,WTax,Net"));
    BulkInsert& breakdowns =
        w("Medicare.tbMedClaim", cols("IDNum,ActualRoomBoard,ActualDrug,ActualOthers,ActualOR,ActualOutside,MedOR,"
                                      "MedRoomBoard,MedDrug,MedOthers,MedOutside,PatRoomBoard,PatDrug,PatOthers,PatOR,"
                                      "PatOutside"));
    BulkInsert& computations =
        w("Medicare.tbMedActual", cols("IDNum,UserID,HospNum,ActualRoomBoard,ActualDrug,ActualOthers,ActualOR,"
                                       "MedRoomBoard,MedDrug,MedOthers,MedOR,PatRoomBoard,PatDrug,PatOthers,PatOR,"
                                       "RUV,RVS,PatientType,CaseType"));
    BulkInsert& computedLog = w("Medicare.tbMedComputedLog", cols("IDNum,UserID,Remarks,LogDate"));
    BulkInsert& creditMemos = w("Medicare.tbMedCM", cols("IDNum,CMRoomBoard,CMDrug,CMOthers,CMOR,CMNumber,UserID"));
    BulkInsert& transmittals = w("Medicare.tbMedTransmittal",
                                 cols("IDNum,TransmittalNum,TransDate,UserID,isRefiled,BatchKind,TransmittalKind"));
    BulkInsert& payments =
        w("Medicare.tbMedPayment", cols("IDNum,PaymentOrder,ORNumber,Amount,Tax,RoomBoardAmt,DrugAmt,OthersAmt,ORAmt,"
                                        "DatePaid,UserID,APVNum,RefundAmount,OverPayment"));
    // the over payments allocated for refund (the over-payment entry's petty cash)
    BulkInsert& allocations =
        w("Medicare.tbmedpettycash", cols("IDNum,AllocationNo,ORNumber,DatePaid,paymentfor,Entry,RefundAmount,Payment,"
                                          "PatientName,UserID"));
    // the insurer's cheques as the cashier receipts them: one receipt (a 'CP' line) pays two to six
    // claims and their doctors
    BulkInsert& receipts = w("Billing.tbCashORMaster", cols("RefNum,RevenueID,IDNum,Amount"));
    // and its line in the cashier's daily lines under the payer code, dated the day it was received
    struct Receipt {
        // The OR number and the APV number that the payment rows of this receipt repeat.
        QString number, voucher;
        // The sum in centavos of what its claims and their doctors are paid, and the latest
        // payment date among those claims.
        qint64 total = 0, received = 0;
        // The claims paid so far and the number it is to pay. They are equal, both 0, when no
        // receipt is open, and equal again when it is full.
        int claims = 0, size = 0;
    } receipt;
    // Vouchers, refunds and purge marks draw from their own sequence, so the rest of the hospital stays
    // as it was: the insurer's accounts-payable voucher covers one to three receipts in a row; one
    // receipt in 200 pays 50 claims (a batch payment); 3% of the paid claims were over-paid, half of
    // those refunded, a third of those with an allocation, and 8% of the others under-paid; 4% of the
    // paid and of the denied claims are tagged for purging.
    Random payRnd(options.seed ^ 0xA9B0CE5ULL);
    // vouchersLeft counts the receipts the current voucher still has to cover. At 0 the next
    // receipt takes a new voucher number.
    int voucherNumber = 0, vouchersLeft = 0, receiptCount = 0;
    auto closeReceipt = [&] {
        if (receipt.claims > 0) {
            // The total is known only once the last claim of the receipt has been worked through,
            // so both lines are written at closing. The payer code stands where other rows have
            // the confinement's key. Without an open receipt nothing is written, which covers the
            // very first call and a hospital with no paid claim.
            receipts.add({receipt.number, QStringLiteral("CP"), QStringLiteral("PHIC"), money(receipt.total)});
            opBills.add({QStringLiteral("PHIC"), QStringLiteral("CP"), QStringLiteral("PHIC-CHECK"), receipt.number,
                         money(receipt.total), 1, ts(receipt.received)});
        }
        // Back to 0 of 0 claims, the state in which the next paid claim opens a receipt.
        receipt = {};
    };

    // three in ten admissions come from the tenth of patients with chronic illness
    auto choosePatient = [&] {
        // The chronic patients are the first tenth by index. The other draw runs over all patients
        // and can hit them too, so their share is 0.3 + 0.7 x 0.1, about 37% of the confinements.
        // max() keeps one such patient in a hospital of fewer than ten.
        return rnd.chance(0.3) ? rnd.below(std::max(1, patientCount / 10)) : rnd.below(patientCount);
    };
    // Also the spacing of the progress messages.
    const int chunk = 25000;
    // refNum is one counter for all charge lines, whatever letter their reference starts with, so
    // its number occurs once across both billing tables.
    int refNum = 0, orNumber = 0, directs = 0;
    bool longBillDue = false;      // the next discharged admission has the long bill
    bool slashingBillDue = false;  // the next discharged admission has the slashing bill
    // The backlog day: the claims that would have gone in the weeks before it are transmitted together
    // on it, about 1,000 at 200,000 claims (the electronic claims file of a large day). The days
    // before it are the ones whose claims (about 94% of a day's confinements) reach that count, at
    // most 60.
    const qint64 backlogDay = today - std::min<qint64>(800, span / kDay / 2) * kDay;
    // For 200,000 claims in ten years: 188,000 over 3,652.5 days gives 51 a day. A small hospital
    // would round down to 0, and max() keeps the division below possible.
    const qint64 perDay = std::max<qint64>(1, qint64(double(claims) * 0.94 / (double(span) / double(kDay))));
    // Rounded up to whole days: at 51 a day, (1000 + 50) / 51 gives 20 days before the backlog
    // day. At 1 a day it would be 1,000 days, and the limit of 60 applies.
    const qint64 backlogFrom = backlogDay - std::min<qint64>(60, (1000 + perDay - 1) / perDay) * kDay;
    // Last month, as the report dialogs take it: at least one claimed hemodialysis visit falls in it,
    // so the hemodialysis ledger has a patient to open on a hospital of any size and on any day.
    const QDate thisMonth(nowTime.date().year(), nowTime.date().month(), 1);
    // Half-open range from midnight to midnight: with a clock in mid-September, 1 August 00:00 is
    // inside and 1 September 00:00 is not.
    const qint64 lastMonthFrom = thisMonth.addMonths(-1).toJulianDay() * kDay,
                 lastMonthTo = thisMonth.toJulianDay() * kDay;
    bool hemoLastMonthDue = true;
    std::unique_ptr<db::Transaction> t;
    for (int i = 0; i < claims; ++i) {
        // The first pass only opens a transaction. At 25,000, 50,000 and so on, the rows still
        // waiting in the writers are flushed first, so that they are committed together with the
        // confinements they belong to, and then the next transaction starts.
        if (i % chunk == 0) {
            if (t) {
                w.flush();
                t->commit();
                say(QStringLiteral("%1 of %2 confinements: %3 s")
                        .arg(i)
                        .arg(claims)
                        .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
            }
            t = std::make_unique<db::Transaction>(c, QStringLiteral("bench.generateHospital confinements"));
        }
        const double kindDraw = double(rnd.below(1000)) / 1000.0;
        // The draw is in thousandths: 0 to 599 is an admission, 600 to 969 an out-patient visit
        // and 970 to 999 a direct filing, a confinement elsewhere that gets no admission, visit or
        // charge rows here.
        const bool inPatient = kindDraw < 0.60, direct = kindDraw >= 0.97;
        const Patient& p = patients[size_t(choosePatient())];
        const Patient& member = patients[size_t(p.member)];
        const Zip& zip = kZips[size_t(p.zip)];
        // admission: spread evenly over the years, at any hour
        qint64 adm = start + qint64((double(i) + double(rnd.below(1000)) / 1000.0) * double(span) / double(claims));
        // Confinement i falls at a random point of its own slot, about 26 minutes wide for 200,000
        // claims in ten years, so the dates never go backwards. The last slot ends at now, and the
        // cap keeps every admission at least ten minutes old.
        adm = std::min(adm, now - 600);
        const QDate admDate = QDate::fromJulianDay(adm / kDay);
        const int seq = i + 1;
        // the runs' bills fall due whatever this confinement is, and go to the next discharged admission
        if (seq % kLongBillEvery == 1) longBillDue = true;
        // With runs of 1,000 the long bill falls due at confinements 1, 1001, 2001 and the
        // slashing bill at 501, 1501, 2501. The flag stays up until an admission with a discharge
        // takes it.
        if (seq % kLongBillEvery == kLongBillEvery / 2 + 1) slashingBillDue = true;
        // Admissions and visits carry the year, the month and seq, a visit with a closing B;
        // direct filings have their own counter between DF and D. For example, confinement 1234
        // admitted in a March ends in 03001234, or 03001234B as a visit.
        QString key;
        // 0 means not discharged. tsOrNull() then writes NULL, and the code below tests for it
        // before a claim is made.
        qint64 dcr = 0;
        int stayDays = 0;
        if (direct) {
            key = QString::asprintf("DF%06dD", ++directs);
            stayDays = rnd.between(1, 6);
            dcr = adm + stayDays * kDay + rnd.below(6 * 3600);
            // A direct filing has no still-confined state: the discharge is moved to an hour ago
            // instead of being cleared, so it is always claimed.
            if (dcr > now) dcr = now - 3600;
        } else if (inPatient) {
            key = QString::asprintf("%02d%02d%06d", admDate.year() % 100, admDate.month(), seq);
            // One to three days, and for a quarter of the admissions up to eight more, so 11 at
            // most.
            stayDays = 1 + rnd.below(3) + (rnd.chance(0.25) ? rnd.below(9) : 0);
            dcr = adm + stayDays * kDay + rnd.below(8 * 3600);
            if (dcr > now) dcr = 0;  // still confined
        } else {
            key = QString::asprintf("%02d%02d%06dB", admDate.year() % 100, admDate.month(), seq);
            dcr = adm + 7200 + rnd.below(4 * 3600);
            if (dcr > now) dcr = 0;  // still in the emergency room
        }
        const Icd& mainDx = kIcd[size_t(rnd.below(int(kIcd.size())))];
        // The draw is made for admissions only. The kinds of confinement therefore use different
        // numbers of draws.
        const bool surgical = !direct && inPatient && rnd.chance(0.25);
        // below() answers 0 for an empty list as well, so there must be at least one clerk here,
        // and likewise at least one doctor for the admission row.
        const QString clerk = clerks[rnd.below(int(clerks.size()))];
        const QString admissionType = QLatin1String(kAdmissionTypes[size_t(p.memberType - 1)]);

        // the hospital's own rows: admission or visit, diagnoses of the ward, charges
        qint64 roomBoard = 0, drugs = 0, others = 0, operating = 0;
        if (!direct) {
            if (inPatient) {
                // A braced list is evaluated from left to right, so the draws for the room and the
                // doctor happen in column order, and moving a value moves its draw. Every tenth
                // confinement number goes to a company account if it is an admission: 10 gives
                // C-0002 and 1200 wraps round to C-0001.
                admissions.add({key, p.hospNum, ts(adm), tsOrNull(dcr),
                                seq % 10 == 0 ? QString::asprintf("C-%04d", seq / 10 % kCompanies + 1)
                                              : QStringLiteral("A-") + key,
                                admissionType,
                                QStringLiteral("%1-%2")
                                    .arg(rnd.chance(0.7) ? QStringLiteral("W") : QStringLiteral("P"))
                                    .arg(rnd.between(101, 420)),
                                p.memberNumber, doctors[size_t(rnd.below(int(doctors.size())))].id});
                histories.add({key, QLatin1String(mainDx.text),
                               dcr ? QVariant(QLatin1String(mainDx.text)) : QVariant(QString())});
                const int days = std::max(1, stayDays);
                // Amounts are in centavos from here on: 100000 is 1,000.00 a day.
                roomBoard = qint64(days) * (rnd.chance(0.7) ? 100000 : 250000);
                drugs = rnd.between(1500, 40000) * 100 + rnd.below(100);
                others = rnd.between(800, 15000) * 100;
                operating = surgical ? rnd.between(8000, 45000) * 100 : 0;
                bills.add({key, QStringLiteral("RB"), days > 1 ? QStringLiteral("WARD") : QStringLiteral("PRIVATE"),
                           QString::asprintf("R%08d", ++refNum), money(roomBoard), days});
                // Drawn before the branch although an itemised bill does not use it. The item loop
                // draws nothing either, so a long bill leaves the random sequence as a plain one
                // would.
                const int drugQuantity = rnd.between(3, 30);
                // If both bills are due, the long one goes first and the slashing one waits for
                // the next discharged admission. An admission still confined takes neither.
                const bool longBill = longBillDue && dcr, slashingBill = !longBill && slashingBillDue && dcr;
                if (longBill || slashingBill) {
                    // a long stay's bill: its medicines issued line by line, 300 (or 2,000) lines in all
                    // with the room, laboratory, X-ray and operating room lines (the same total)
                    (longBill ? longBillDue : slashingBillDue) = false;
                    // The other charge lines are taken off: room, laboratory and X-ray, and the
                    // operating room for surgery. That leaves 297 or 296 medicine lines of 300.
                    // The 'SS' line of a claimed admission comes later, on top of the count.
                    const int lines = (longBill ? kLongBillLines : kSlashingBillLines) - 3 - (surgical ? 1 : 0);
                    // The last line takes the remainder so that the lines add up to drugs:
                    // 10,000.00 over 297 lines is 296 times 33.67 and once 33.68. The item codes
                    // repeat after 120 lines.
                    for (int n = 0; n < lines; ++n)
                        bills.add({key, QStringLiteral("PH"), QString::asprintf("MED%04d", n % 120),
                                   QString::asprintf("P%08d", ++refNum),
                                   money(drugs / lines + (n == lines - 1 ? drugs % lines : 0)), 1 + n % 4});
                } else {
                    bills.add({key, QStringLiteral("PH"), QStringLiteral("MEDICINES"),
                               QString::asprintf("P%08d", ++refNum), money(drugs), drugQuantity});
                }
                bills.add({key, QStringLiteral("LB"), QStringLiteral("LABORATORY"),
                           QString::asprintf("L%08d", ++refNum), money(others * 6 / 10), rnd.between(1, 6)});
                // The rest after the laboratory's 60%, taken by subtraction so that the two lines
                // add up to others.
                bills.add({key, QStringLiteral("XR"), QStringLiteral("CHEST PA"), QString::asprintf("X%08d", ++refNum),
                           money(others - others * 6 / 10), 1});
                if (surgical)
                    bills.add({key, QStringLiteral("OR"), QLatin1String(rnd.pick(kSurgeries)),
                               QString::asprintf("O%08d", ++refNum), money(operating), 1});
            } else {
                // The visit must also be discharged more than three days ago, because such a visit
                // is claimed without a draw. A later one might be left unclaimed, and the ledger
                // would stay empty.
                const bool hemoDue =
                    hemoLastMonthDue && adm >= lastMonthFrom && adm < lastMonthTo && dcr > 0 && ageDays(dcr) > 3;
                // chance() stands first, so its draw is made even for a visit that has to be
                // hemodialysis. A visit that becomes one by chance while one is due settles the
                // need too.
                const bool hemo = rnd.chance(0.08) || hemoDue;
                if (hemo && hemoDue) hemoLastMonthDue = false;
                visits.add({key, p.hospNum, ts(adm), tsOrNull(dcr), admissionType,
                            hemo ? QVariant(QString::asprintf("H-%05d", rnd.below(99999))) : QVariant(QString()),
                            hemo ? QVariant(QString()) : QVariant(QString::asprintf("ER-%06d", seq)), hemo ? 1 : 0,
                            p.memberNumber});
                drugs = rnd.between(200, 5000) * 100;
                others = rnd.between(150, 4000) * 100;
                operating = hemo ? 260000 : 0;
                // The three charge times lie 10 to 40 minutes after arrival, inside the visit,
                // whose drawn length is at least two hours.
                opBills.add({key, QStringLiteral("PH"), QStringLiteral("MEDICINES"),
                             QString::asprintf("P%08d", ++refNum), money(drugs), rnd.between(1, 5), ts(adm + 1800)});
                opBills.add({key, QStringLiteral("LB"), QStringLiteral("LABORATORY"),
                             QString::asprintf("L%08d", ++refNum), money(others), 1, ts(adm + 2400)});
                if (hemo)
                    opBills.add({key, QStringLiteral("OR"), QStringLiteral("HEMODIALYSIS SESSION"),
                                 QString::asprintf("O%08d", ++refNum), money(operating), 1, ts(adm + 600)});
            }
        } else {
            // Only the amounts are needed, for the claim's breakdown and computation below.
            // operating stays 0.
            roomBoard = qint64(stayDays) * 100000;
            drugs = rnd.between(1500, 20000) * 100;
            others = rnd.between(800, 8000) * 100;
        }

        // Claim Form 1 even before discharge for half of the confined
        const bool discharged = dcr > 0;
        // Direct filings and discharges older than three days are claimed without a draw. Of the
        // recent ones 40% are, and the others remain as patients still to be claimed.
        const bool claimed = discharged && (direct || ageDays(dcr) > 3 || rnd.chance(0.4));
        if (!discharged && inPatient && rnd.chance(0.5))
            form1.add({key, p.memberNumber, QString::number(p.memberType), QString(), clerk, ts(capNow(adm + 3600))});
        // Those still confined and those not yet claimed end here, with their hospital rows only.
        // Everything below relies on dcr being set.
        if (!claimed) continue;

        // the claim's status by its age: transmitted, received, paid, denied, returned and refiled
        const qint64 age = ageDays(dcr);
        // The ages are tried from the oldest down: a claim 50 days old is over 45 but not over 60
        // and has a chance of 0.8.
        const double transmitChance = age > 60 ? 0.97 : age > 45 ? 0.8 : age > 15 ? 0.6 : 0.15;
        const bool transmitted = rnd.chance(transmitChance);
        // 0 means that the event has not happened. It serves as the condition for the flags and
        // becomes NULL through tsOrNull().
        qint64 transDate = 0, received = 0, rth = 0, refiled = 0, denied = 0, paid = 0;
        QString transNum, refiledNum;
        if (transmitted) {
            transDate = capNow(dcr + qint64(rnd.between(5, 19)) * kDay);
            // Moves the time into the office hours, 9:00 to 17:00, of the same day. For a claim
            // sent today that can be later than now, hence the second cap.
            transDate = transDate - transDate % kDay + 9 * 3600 + rnd.below(8 * 3600);
            transDate = capNow(transDate);
            // This comes before the number and the ages below are taken from transDate, so the
            // claims moved here share the backlog day's number and age with it. The time comes
            // from seq, not from a draw.
            if (transDate >= backlogFrom && transDate < backlogDay + kDay)
                transDate = backlogDay + 9 * 3600 + seq % (8 * 3600);
            const QDate d = QDate::fromJulianDay(transDate / kDay);
            // Year and day of the year, so all claims sent on one day share a transmittal number:
            // day 35 gives 0035 after the year.
            transNum = QString::asprintf("%04d-%04d", d.year(), d.dayOfYear());
            if (ageDays(transDate) > 20 && rnd.chance(0.9))
                received = capNow(transDate + qint64(rnd.between(3, 10)) * kDay);
            // Paid, denied and returned exclude each other, and each chance applies to what the
            // one before left over. After 60 days that is 55% paid, 6% of the other 45% (2.7%)
            // denied and 5% of the rest (about 2.1%) returned. Younger claims can only be
            // returned.
            if (ageDays(transDate) > 60 && rnd.chance(0.55)) {
                paid = capNow(transDate + qint64(rnd.between(30, 120)) * kDay);
            } else if (ageDays(transDate) > 60 && rnd.chance(0.06)) {
                denied = capNow(transDate + qint64(rnd.between(30, 90)) * kDay);
            } else if (rnd.chance(0.05)) {
                rth = capNow(transDate + qint64(rnd.between(15, 60)) * kDay);
                if (ageDays(rth) > 20 && rnd.chance(0.93)) {
                    refiled = capNow(rth + qint64(rnd.between(5, 15)) * kDay);
                    refiledNum = QStringLiteral("R") + transNum;
                }
            }
        }
        if (paid) {
            // True for the first paid claim, 0 of 0, and whenever the receipt is full: with size 4
            // the fifth claim opens the next. Closing waits until then because the current claim's
            // fees and payment are still to be added further down.
            if (receipt.claims == receipt.size) {
                closeReceipt();
                receipt.number = QString::asprintf("OR%08d", ++orNumber);
                receipt.size = rnd.between(2, 6);
                // The size is drawn first and then replaced, so a batch payment does not shift the
                // main sequence.
                if (++receiptCount % 200 == 0) receipt.size = 50;
                if (vouchersLeft == 0) {
                    ++voucherNumber;
                    vouchersLeft = payRnd.between(1, 3);
                }
                --vouchersLeft;
                receipt.voucher = QString::asprintf("APV%07d", voucherNumber);
            }
            ++receipt.claims;
            receipt.received = std::max(receipt.received, paid);
        }
        const bool overPaid = paid && payRnd.chance(0.03);
        const qint64 overPayment = overPaid ? qint64(payRnd.between(100, 5000)) * 100 : 0;
        // The refund follows the payment by 30 days. As overPaid is tested first, only over-paid
        // claims use up a draw, and an allocation in turn needs a refund.
        const qint64 refunded = overPaid && payRnd.chance(0.5) ? capNow(paid + 30 * kDay) : 0;
        const bool allocated = refunded && payRnd.chance(0.34);
        const bool underPaid = paid && !overPaid && payRnd.chance(0.08);
        const bool purgeMark = (paid || denied) && payRnd.chance(0.04);
        const qint64 encoded = capNow(dcr + rnd.below(2 * int(kDay)));
        const int patientAge = int((adm - p.birth) / kDay / 365);
        // Still not sent more than 60 days after the discharge.
        const bool late = !transmitted && age > 60;
        // The values are matched to the column list by position. add() checks only how many there
        // are, so two swapped values would land in each other's columns unnoticed. The diagnosis
        // flag is set for codes starting with A1, in this catalogue A15.0 alone.
        claimRows.add({key,
                       direct ? QString() : p.hospNum,
                       p.memberNumber,
                       QString::number(p.memberType),
                       ts(adm),
                       ts(dcr),
                       QString::number(patientAge),
                       std::max(1, stayDays),
                       p.last,
                       p.first,
                       p.middle,
                       p.street,
                       p.barangay,
                       QLatin1String(zip.code),
                       p.sex,
                       rnd.chance(0.97) ? QStringLiteral("D") : QStringLiteral("E"),
                       surgical ? QStringLiteral("C") : QStringLiteral("O"),
                       dateText(dcr),
                       timeText(dcr),
                       mainDx.code[0] == 'A' && mainDx.code[1] == '1' ? QStringLiteral("1") : QStringLiteral("0"),
                       ts(encoded),
                       clerk,
                       QLatin1String(mainDx.text),
                       received ? 1 : 0,
                       transmitted ? 1 : 0,
                       transmitted ? QVariant(transNum) : QVariant(),
                       tsOrNull(transDate),
                       transmitted ? QVariant(clerk) : QVariant(),
                       transmitted ? QVariant(1) : QVariant(),
                       tsOrNull(received),
                       denied ? 1 : 0,
                       tsOrNull(denied),
                       denied ? QVariant(QStringLiteral("NOT COMPENSABLE")) : QVariant(),
                       rth ? 1 : 0,
                       tsOrNull(rth),
                       rth ? QVariant(QStringLiteral("INCOMPLETE ATTACHMENTS")) : QVariant(),
                       refiled ? 1 : 0,
                       refiled ? QVariant(refiledNum) : QVariant(),
                       tsOrNull(refiled),
                       late ? 1 : 0,
                       direct ? QVariant(QStringLiteral("CONFINED IN ANOTHER HOSPITAL")) : QVariant(),
                       refunded ? 1 : 0,
                       tsOrNull(refunded),
                       refunded ? QVariant(money(overPayment)) : QVariant(),
                       refunded ? QVariant(QString::asprintf("RV%07d", seq)) : QVariant(),
                       purgeMark ? QStringLiteral("1") : QStringLiteral("0"),
                       direct ? QVariant(key) : QVariant()});
        relationships.add({key, p.relationship, p.memberNumber});
        // Only members of type 1 or 2 have an employer, found from the member's index, so a
        // dependant gets the member's employer. With 3,600 employers, member 3605 has number 5 and
        // the text 20-000001005-5.
        if (rnd.chance(0.98))
            form1.add({key, p.memberNumber, QString::number(p.memberType),
                       member.memberType <= 2
                           ? QVariant(QString::asprintf("20-%09d-%d", 1000 + p.member % employerCount,
                                                        (p.member % employerCount) % 10))
                           : QVariant(),
                       clerk, ts(encoded)});
        // one claim in twenty records a confinement of the member in another hospital, a month or more before
        if (elsewhere.chance(0.05)) {
            // Counted by member number, so relatives under the same member share the count. A
            // number not seen yet starts at 0 and gets order 1.
            const int order = ++otherHospitalCount[p.memberNumber];
            // The stay elsewhere lasts seven days at most and starts at least 30 days earlier, so
            // it ends before this admission. left(10) keeps the date part of each end of the
            // period.
            const qint64 before = adm - qint64(elsewhere.between(30, 700)) * kDay;
            const qint64 days = elsewhere.between(1, 7);
            otherHospitals.add({p.memberNumber, order, key, direct ? QString() : p.hospNum,
                                dateText(before).left(10) + QLatin1Char('-') + dateText(before + days * kDay).left(10),
                                QStringLiteral("OTHER HOSPITAL %1").arg(elsewhere.between(1, 40)),
                                QLatin1String(mainDx.code), money(days * 100000),
                                money(elsewhere.between(1000, 9000) * 100), money(elsewhere.between(500, 5000) * 100),
                                money(0), money(elsewhere.between(0, 3) * 50000), clerk});
        }
        if (transmitted) transmittals.add({key, transNum, ts(transDate), clerk, 0, 1, QStringLiteral("N")});
        // A refiled claim thus has two transmittal rows, the first one under the original number
        // and this one under the number with the R.
        if (refiled) transmittals.add({key, refiledNum, ts(refiled), clerk, 1, 1, QStringLiteral("R")});

        // diagnoses: the main one and one to four more
        const int dxCount = rnd.between(2, 5);
        diagnoses.add({key, 1, QLatin1String(mainDx.text), QLatin1String(mainDx.code)});
        for (int n = 2; n <= dxCount; ++n) {
            // Drawn without a check for repeats, so a further diagnosis may equal the main one or
            // another. DiagID tells the rows apart.
            const Icd& dx = kIcd[size_t(rnd.below(int(kIcd.size())))];
            diagnoses.add({key, n, QLatin1String(dx.text), QLatin1String(dx.code)});
        }

        // doctors: attending physician, then surgeon and anesthesiologist or more physicians (2 to 4)
        const int docCount = rnd.between(2, 4);
        QSet<int> chosen;
        for (int n = 0; n < docCount; ++n) {
            // A doctor already on the claim is replaced by the next free one in the list. That
            // search ends only if there are at least as many doctors as the claim takes, up to
            // four.
            int d = rnd.below(int(doctors.size()));
            while (chosen.contains(d)) d = (d + 1) % int(doctors.size());
            chosen.insert(d);
            QString type;
            int order = 1;
            QString service = QStringLiteral("DAILY VISIT");
            if (n == 0) {
                type = QStringLiteral("P");
            } else if (surgical && n == 1) {
                type = QStringLiteral("S"), order = 2, service = QLatin1String(rnd.pick(kSurgeries));
            } else if (surgical && n == 2) {
                type = QStringLiteral("A"), order = 3, service = QStringLiteral("GENERAL ANESTHESIA");
            } else {
                // A surgical claim has its surgeon and anesthesiologist in places 1 and 2, so its
                // fourth doctor is P2. Otherwise the places give P2, P3 and P4. The orders are 4,
                // 7 and 10, which leaves 1 to 3 to the attending physician, surgeon and
                // anesthesiologist.
                const int rank = surgical ? 2 : n + 1;
                type = QStringLiteral("P%1").arg(rank), order = 1 + 3 * (rank - 1),
                service = QStringLiteral("CO-MANAGEMENT");
            }
            const qint64 actual = qint64(rnd.between(20, 300)) * 10000;
            const qint64 covered = actual * rnd.between(40, 100) / 100;
            // A day of the stay. Visits have stayDays 0, and max() makes that the day of the
            // visit.
            const qint64 performed = adm + qint64(rnd.below(std::max(1, stayDays))) * kDay;
            if (paid) receipt.total += covered;  // the doctor's fee paid under the claim's receipt
            // Tax is a tenth of the covered fee and net is the rest by subtraction, so both add up
            // to the payment: 5,000.00 gives 500.00 and 4,500.00.
            claimDoctors.add({key, doctors[size_t(d)].id, type, money(actual), money(covered), money(actual - covered),
                              service, ts(performed - performed % kDay), order, doctors[size_t(d)].name,
                              doctors[size_t(d)].phicNumber, doctors[size_t(d)].tin,
                              type == QLatin1String("S") ? tsOrNull(performed - performed % kDay) : QVariant(),
                              paid ? QVariant(receipt.number) : QVariant(),
                              paid ? QVariant(money(covered)) : QVariant(), tsOrNull(paid),
                              paid ? QVariant(money(covered / 10)) : QVariant(),
                              paid ? QVariant(money(covered - covered / 10)) : QVariant()});
        }

        // charges: actual, what the insurer covers, what the patient pays
        auto covered = [&](qint64 actual, int pct) { return actual * pct / 100; };
        // Percentages round down to the centavo. The patient's parts below are what is left of
        // each charge, so the two sides add up to the actual amount.
        const qint64 mRB = covered(roomBoard, rnd.between(50, 100)), mDrug = covered(drugs, rnd.between(40, 100)),
                     mOthers = covered(others, rnd.between(40, 100)), mOR = covered(operating, rnd.between(60, 100));
        breakdowns.add({key, money(roomBoard), money(drugs), money(others), money(operating), money(0), money(mOR),
                        money(mRB), money(mDrug), money(mOthers), money(0), money(roomBoard - mRB),
                        money(drugs - mDrug), money(others - mOthers), money(operating - mOR), money(0)});

        // the saved computation, logged once or twice; the newest claims were computed today
        if (rnd.chance(0.97)) {
            const QString computer = clerks[rnd.below(int(clerks.size()))];
            computations.add({key, computer, direct ? QString() : p.hospNum, money(roomBoard), money(drugs),
                              money(others), money(operating), money(mRB), money(mDrug), money(mOthers), money(mOR),
                              money(roomBoard - mRB), money(drugs - mDrug), money(others - mOthers),
                              money(operating - mOR), surgical ? QVariant(QStringLiteral("30.00")) : QVariant(),
                              surgical ? QVariant(QStringLiteral("44950")) : QVariant(),
                              inPatient ? QStringLiteral("I") : QStringLiteral("O"),
                              surgical ? QStringLiteral("B") : QStringLiteral("A")});
            // Claims at most three days old, and the last eight confinements whatever their age,
            // are computed between midnight and now. max() keeps the range at one second or more
            // when the clock stands at midnight.
            const qint64 computed = age <= 3 || i >= claims - 8
                                        ? today + rnd.below(int(std::max<qint64>(1, now - today)))
                                        : capNow(dcr + rnd.below(3 * int(kDay)));
            if (rnd.chance(0.3))
                computedLog.add({key, computer, QStringLiteral("Computation saved"), ts(capNow(computed - 3 * 3600))});
            computedLog.add({key, computer, QStringLiteral("Computation saved"), ts(computed)});
            if (rnd.chance(0.05))
                creditMemos.add({key, money(roomBoard / 10), money(drugs / 20), money(0), money(0),
                                 QString::asprintf("CM-%07d", seq), computer});
        }

        // the hospital's claim to the insurer: its 'SS' billing line (what the payment list compares the
        // payments with)
        const qint64 hospitalShare = mRB + mDrug + mOthers + mOR;
        // The amount is the sum of the insured parts in the breakdown above. Direct filings get no
        // such line, as they have no bill here.
        if (!direct && inPatient)
            bills.add({key, QStringLiteral("SS"), QStringLiteral("PHIC"), QString::asprintf("S%08d", ++refNum),
                       money(hospitalShare), 1});
        else if (!direct)
            opBills.add({key, QStringLiteral("SS"), QStringLiteral("PHIC"), QString::asprintf("S%08d", ++refNum),
                         money(hospitalShare), 1, ts(capNow(encoded))});

        // the payment of the hospital's share under the claim's receipt (the doctors' fees are paid on their
        // rows above)
        if (paid) {
            // an over payment is the batch entry's: in the payment's amount and recorded on its row
            // an under-paid claim lacks a tenth of its room and board
            // the insurer withholds 2% of the claim: the amount received and the tax together are what was
            // paid, the claim's share exactly for a claim paid in full
            const qint64 shortfall = underPaid ? std::max<qint64>(100, mRB / 10) : 0;
            // This received is an amount and hides the date of the same name. With a share of
            // 5,000.00 and a shortfall of 90.00, the tax is 100.00 and 4,810.00 is received;
            // together they are 4,910.00, the share less the shortfall.
            const qint64 tax = hospitalShare / 50, received = hospitalShare + overPayment - shortfall - tax;
            payments.add({key, 1, receipt.number, money(received), money(tax), money(mRB - shortfall), money(mDrug),
                          money(mOthers), money(mOR), ts(paid), clerk, receipt.voucher,
                          overPaid ? QVariant(money(overPayment)) : QVariant(),
                          overPaid ? QVariant(money(overPayment)) : QVariant()});
            // Joins the doctors' fees added above, so the receipt's line covers everything paid
            // under its number.
            receipt.total += received;
            if (allocated)
                allocations.add({key, 1, receipt.number, ts(refunded), QStringLiteral("REFUND OF OVER PAYMENT"),
                                 QStringLiteral("PETTY CASH"), money(overPayment), money(hospitalShare + overPayment),
                                 p.last + QStringLiteral(", ") + p.first, clerk});
        }
    }
    // The last receipt is usually not full and no further claim would close it. It adds rows, so
    // it must come before the flush, and the flush before the commit.
    closeReceipt();
    w.flush();
    // There is a transaction to commit because generateHospital() asks for at least one
    // confinement.
    t->commit();
    t.reset();
    say(QStringLiteral("%1 confinements: %2 s").arg(claims).arg(clock.elapsed() / 1000.0, 0, 'f', 1));
}

}  // namespace bench
