// Claim Form 2's doctor blocks (physician, surgeon, anesthesiologist, cardiologist) and the
// confinement block of the all-case-rates forms.
#include "ClaimForm2Fields.h"

#include "ClaimForm2Hooks.h"
#include "ClaimPeriod.h"
#include "Components.h"
#include "Connection.h"
#include "DoctorClasses.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "PrintingOptions.h"
#include "Report.h"
#include "mdlMembers.h"
#include "modLookup.h"

namespace printing::cf2 {

namespace {

// Text printed in a doctor field that has no value; a date field shows it too when there is no
// usable date.
const QString kNA = QStringLiteral("n/a");

// The match is exact: case counts and blanks are not trimmed. Both the claim store's doctors and
// the cardiologist are tested here, so a code added to this list disappears from all four blocks.
bool excludedCode(const QString& code) {
    return code.isEmpty() || code == QLatin1String("36M") || code == QLatin1String("37M");
}

/// A date performed: "n/a" for no date and for the empty dates on or before 01/01/1900.
QString performedText(const QDate& d) { return !d.isValid() || d <= dates::emptyDay() ? kNA : formDate(d); }

/// "SEE ATTACHED" for a services text too long for its box, where the options say so (lengths without
/// the leading and trailing blanks): over 137 characters, or over 110 when the box is the smaller one.
QString servicesText(const QString& services, bool smallBox, bool longBoxRule = true) {
    if (!printingOptions().seeAttachedServices) return services;
    // Trimming serves the measurement only; a text that fits is returned with its blanks. A text
    // of 120 characters prints whole in the larger box, since 120 is not over 137, but gives way
    // in the smaller one.
    const qsizetype length = services.trimmed().size();
    if ((longBoxRule && length > 137) || (smallBox && length > 110)) {
        // Raised here and lowered again by the physician block. The follow-up reports read it to
        // decide whether the attachment report opens.
        state().HasSeeAttached = true;
        return QStringLiteral("SEE ATTACHED");
    }
    return services;
}

// Works from the three fee globals as they stand, so a fee must be stored before the call. The
// cardiologist's fee has no part in this sum.
void recomputeTotal() {
    Globals& gl = g();
    gl.TotalDoctorPF = gl.PhysicianPF + gl.SurgeonPF + gl.AnesthesiologistPF;
}

enum class Kind { Physician, Surgeon, Anesthesiologist };

/// Where one doctor type's values go on the form.
struct Slots {
    // The block's other fields are reached by offset from this one, so they must keep the order of
    // the DoctorName to DoctorPatientPF offsets.
    field::Field first;        // the block's first field (field::DoctorField from there)
    field::Field date;         // the date performed (the physician's with physicianDatesPerformed)
    // Written only on the older sheet, either with the amounts looked up for the doctor or with
    // 0.00 for an empty block.
    field::Field hmo, billed;  // the older sheet's HMO amount and billed fee
    const char* type;
};

Slots slotsOf(Kind k) {
    using namespace field;
    switch (k) {
        case Kind::Physician:
            return {PhysicianBlock, PhysicianDatePerformed, PhysicianHmo, PhysicianBilled, "P"};
        case Kind::Surgeon:
            return {SurgeonBlock, SurgeonDatePerformed, SurgeonHmo, SurgeonBilled, "S"};
        case Kind::Anesthesiologist:
            return {AnesthesiologistBlock, AnesthesiologistDatePerformed, AnesthesiologistHmo, AnesthesiologistBilled,
                    "A"};
    }
    return {};
}

// Hands back the claim store's own list, not a copy, so the counts and items belong to the claim
// currently loaded there. The anesthesiologist case leaves the switch to reach the final return,
// which gives every path a result.
comp::ClaimDoctorList& listOf(Kind k) {
    comp::ClaimDoctorsRecord& d = ClaimLibrary().ClaimDoctors();
    switch (k) {
        case Kind::Physician:
            return d.ClaimPhysicians();
        case Kind::Surgeon:
            return d.ClaimSurgeons();
        case Kind::Anesthesiologist:
            break;
    }
    return d.ClaimAnesthesiologists();
}

// Returns a reference so that a caller can assign through it: feeOf(kind) = x changes the global
// fee itself. The total does not follow until recomputeTotal runs.
Money& feeOf(Kind k) {
    Globals& gl = g();
    return k == Kind::Physician ? gl.PhysicianPF : k == Kind::Surgeon ? gl.SurgeonPF : gl.AnesthesiologistPF;
}

/// The date performed of the anesthesiologist at N: the doctor class's when it finds the claim's
/// anesthesiologists, else the stored date of the surgeon at N.
QString anesthesiologistDate(int n) {
    // The instance is shared, so it may still hold another claim; the identifier has to be set
    // before the load.
    clsAnesthesiologist& anes = clsAnesthesiologist::shared();
    anes.setIdNum(g().CurrentIDNum);
    // Positions count from 1, so N equal to the count is the last doctor. Once the load succeeds,
    // a position past the end gives n/a and the surgeon's date is not tried.
    if (anes.LoadAnesInfo()) return n > anes.count() ? kNA : performedText(anes.DatePeformed(n).date());
    comp::ClaimDoctorList& surgeons = ClaimLibrary().ClaimDoctors().ClaimSurgeons();
    return n > surgeons.Count() ? kNA : performedText(surgeons.Item(n).ClaimSurgeonSecondDate());
}

/// One doctor block of the claim store's lists, position N.
void fillLibraryDoctor(report::Report& r, Kind kind, int n) {
    Globals& gl = g();
    const Slots s = slotsOf(kind);
    const PrintingOptions& client = printingOptions();
    const bool datesPerformed = client.physicianDatesPerformed;
    const bool olderSheet = client.olderSheet;
    // The physician block opens a form, so the flag starts afresh here. Filling it after another
    // block would wipe out a SEE ATTACHED which that block had just reported.
    if (kind == Kind::Physician) state().HasSeeAttached = false;
    // The period comes from the claim loaded in the claim store, while the doctor classes and
    // charge look-ups below go by CurrentIDNum. Both must name the same claim; the print driver
    // sets them together.
    const QDate admitted = admissionDate(ClaimLibrary().ClaimIDNum().trimmed());
    const bool formsPeriod = claimperiod::newForms(admitted);
    const bool acrPeriod = claimperiod::allCaseRates(admitted);
    comp::ClaimDoctorList& list = listOf(kind);

    // Fills the block when there is nobody to print. noDoctor tells an unfilled position from a
    // doctor whose code is excluded: only the former may blank the surgeon's operation date.
    const auto emptyBlock = [&](bool noDoctor) {
        // Relies on the offsets from DoctorName to DoctorPatientPF being consecutive; a new one
        // placed between them is covered without a change here.
        for (int f = field::DoctorName; f <= field::DoctorPatientPF; ++f) put(r, field::at(s.first, f), kNA);
        if (kind == Kind::Physician) {
            if (datesPerformed && formsPeriod) put(r, s.date, kNA);
        } else {
            put(r, s.date, kNA);
        }
        if (kind == Kind::Surgeon && noDoctor && gl.isAllowOperationDate)
            put(r, field::SurgeonOperationDate, QString());
        if (olderSheet && !formsPeriod) {
            put(r, s.hmo, QStringLiteral("0.00"));
            put(r, s.billed, QStringLiteral("0.00"));
        }
    };

    // Must come before Item(n), which is then asked only for a position the list has.
    if (n > list.Count()) {
        // no doctor of this type at N: the fees of every type without a doctor at N are 0
        if (kind == Kind::Physician) gl.TotalDoctorPF = Money();
        // All three types are checked whichever block is being filled. With N = 2, one physician,
        // one surgeon and two anesthesiologists, the first two fees become 0 and the third is left
        // for its own block to set.
        comp::ClaimDoctorsRecord& d = ClaimLibrary().ClaimDoctors();
        if (n > d.ClaimPhysicians().Count()) gl.PhysicianPF = Money();
        if (n > d.ClaimSurgeons().Count()) gl.SurgeonPF = Money();
        if (n > d.ClaimAnesthesiologists().Count()) gl.AnesthesiologistPF = Money();
        emptyBlock(true);
        return;
    }
    const comp::ClaimDoctorItem& doctor = list.Item(n);
    const QString code = doctor.ClaimDoctorCode();
    // The position is taken but not printed: its fee goes to 0 and the total is summed again, so
    // the amount passed on to Part V leaves this doctor out.
    if (excludedCode(code)) {
        // a doctor the form never prints has no fee on it
        feeOf(kind) = Money();
        recomputeTotal();
        emptyBlock(false);
        return;
    }
    // A printed physician starts a new sum, so the physician block has to come before the other
    // two. With fees of 1000, 2000 and 800 the total runs 1000, 3000, 3800; a surgeon filled first
    // would lose his 2000 here.
    if (kind == Kind::Physician) gl.TotalDoctorPF = gl.PhysicianPF = gl.SurgeonPF = gl.AnesthesiologistPF = Money();
    // the doctor's PhilHealth fee: the claim's row of this doctor, as the claim store opened it
    feeOf(kind) = doctor.ClaimDoctorPhilHealthPF();
    recomputeTotal();

    put(r, field::at(s.first, field::DoctorName), doctor.ClaimDoctorName());
    put(r, field::at(s.first, field::DoctorAccreditation), doctor.ClaimDoctorDetail1());
    put(r, field::at(s.first, field::DoctorTaxNumber), doctor.ClaimDoctorDetail2());
    // In the new forms' period the box is the smaller one, which makes 110 characters the limit
    // that counts.
    put(r, field::at(s.first, field::DoctorServices), servicesText(doctor.ClaimDoctorServices(), formsPeriod));
    put(r, field::at(s.first, field::DoctorActualPF), formAmount(doctor.ClaimDoctorActualPF()));
    put(r, field::at(s.first, field::DoctorPhilHealthPF), formAmount(doctor.ClaimDoctorPhilHealthPF()));

    switch (kind) {
        case Kind::Physician:
            // The physician's date comes from the doctor class and not from the list item, so the
            // two sources can differ in count; a position the class lacks prints n/a.
            if (datesPerformed && (formsPeriod || acrPeriod)) {
                clsPhysician& physician = clsPhysician::shared();
                physician.setIdNum(gl.CurrentIDNum);
                const bool found = physician.LoadPhysicianInfo();
                put(r, s.date, !found || n > physician.count() ? kNA : performedText(physician.DatePeformed(n).date()));
            }
            break;
        case Kind::Surgeon:
            put(r, s.date, performedText(doctor.ClaimSurgeonSecondDate()));
            break;
        case Kind::Anesthesiologist:
            put(r, s.date, anesthesiologistDate(n));
            break;
    }

    // the patient's share; the older sheet takes off the HMO's and the billed fee for older claims
    const bool netShare = olderSheet && (kind == Kind::Physician ? (!formsPeriod || !acrPeriod) : !formsPeriod);
    // The physician's share is netted unless the claim falls in both the new forms' and the
    // all-case-rates periods; for the other types the new forms' period alone ends it.
    if (netShare) {
        // The charges are looked up by claim and doctor code. An actual fee of 5000 less
        // PhilHealth 2000, HMO 1000 and billed 500 leaves the patient 1500.
        const Money hmo = modLookup::GetDoctorHMOCharge(gl.CurrentIDNum, code);
        const Money billed = modLookup::GetDoctorFeeCharge(gl.CurrentIDNum, code);
        put(r, field::at(s.first, field::DoctorPatientPF),
            formAmount(doctor.ClaimDoctorActualPF() - doctor.ClaimDoctorPhilHealthPF() - hmo - billed));
        put(r, s.hmo, formAmount(hmo));
        put(r, s.billed, formAmount(billed));
    } else {
        // Here the share is printed as stored with the claim; nothing is subtracted.
        put(r, field::at(s.first, field::DoctorPatientPF), formAmount(doctor.ClaimDoctorPatientPF()));
    }

    // The caption depends on the position alone: 1 and 2 give Medical Fee, 3 and above give
    // Referral Date.
    if (kind == Kind::Physician && client.physicianFeeCaptions)
        put(r, field::PhysicianFeeCaption, n <= 2 ? QStringLiteral("Medical Fee") : QStringLiteral("Referral Date"));
    // Separate from the surgeon's date performed, which is written above in either case.
    // IsAllowShowPerformedDate picks the date stored with the doctor; otherwise the operation date
    // is looked up by claim.
    if (kind == Kind::Surgeon && !datesPerformed)
        put(r, field::SurgeonOperationDate,
            gl.IsAllowShowPerformedDate ? formDate(doctor.ClaimDoctorDatePerformed())
                                        : mdlMembers::GetOperationDate(ClaimLibrary().ClaimIDNum()));
}

}  // namespace

// Call this before the surgeon, anesthesiologist and cardiologist fillers for the same form: it
// resets the fees and the SEE ATTACHED flag that they build on. The index counts from 1.
void FillCF2PhysicianFields(report::Report& r, int index) { fillLibraryDoctor(r, Kind::Physician, index); }
void FillCF2SurgeonFields(report::Report& r, int index) { fillLibraryDoctor(r, Kind::Surgeon, index); }
void FillCF2AnesthesiologistFields(report::Report& r, int index) {
    fillLibraryDoctor(r, Kind::Anesthesiologist, index);
}

// Reads the doctor class for the identifier passed in, not the claim store's lists, and leaves the
// fee globals alone.
void FillCF2CardiologistFields(report::Report& r, int index, const QString& idNum) {
    clsCardiologist& cardio = clsCardiologist::shared();
    cardio.setIdNum(idNum);
    const bool found = cardio.LoadCardioInfo();
    // The order of the tests matters: the code at this position is asked for only after the load
    // succeeded and the position proved to be within the count.
    if (!found || index > cardio.count() || excludedCode(cardio.DocCode(index))) {
        for (int f = field::CardiologistName; f <= field::CardiologistDatePerformed; ++f)
            put(r, field::at(field::CardiologistBlock, f), kNA);
        return;
    }
    put(r, field::at(field::CardiologistBlock, field::CardiologistName), cardio.DocName(index));
    put(r, field::at(field::CardiologistBlock, field::CardiologistAccreditation), cardio.PHICNumber(index));
    // Only the 110-character rule applies to this box, whatever the claim's period.
    put(r, field::at(field::CardiologistBlock, field::CardiologistServices),
        servicesText(cardio.ServicePerformed(index), true, false));
    put(r, field::at(field::CardiologistBlock, field::CardiologistActualPF), formAmount(cardio.ActualPF(index)));
    put(r, field::at(field::CardiologistBlock, field::CardiologistPhilHealthPF), formAmount(cardio.MedicarePF(index)));
    put(r, field::at(field::CardiologistBlock, field::CardiologistPatientPF), formAmount(cardio.PatientPF(index)));
    put(r, field::at(field::CardiologistBlock, field::CardiologistDatePerformed),
        performedText(cardio.DatePeformed(index).date()));
}

void FillTrackingNumber(report::Report& r, const QString& idNum) {
    put(r, field::TrackingNumber, modLookup::GetTrackingNumber(idNum));
    // The option is set only on a report that declares it, in whatever letter case; the number
    // itself is written on every report.
    if (r.optionNames().contains(QStringLiteral("ShowTrackingNumber"), Qt::CaseInsensitive))
        r.setOption(QStringLiteral("ShowTrackingNumber"), core::printTrackingNumberForm2());
}

void FillCF2ConfinementFields(report::Report& r, const QString& idNum) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetConfinementInfo"), {idNum.trimmed()});
    // With no confinement row nothing is written, so the fields keep what the report opened with.
    if (rs.isEmpty()) return;
    const auto text = [&](const char* column) { return rs.text(QLatin1String(column)); };
    // Limits a free text to its first 255 characters; a shorter one passes unchanged.
    const auto cut = [&](const char* column) { return text(column).left(255); };
    const auto flag = [&](const char* column) { return rs.flag(QLatin1String(column)); };
    // the package dates are dates of the claim, printed with dashes: 03-15-2014
    const auto dashed = [&](const char* column) {
        // A value that does not convert to a date is printed as its stored text, and its slashes
        // become dashes too: a text N/A would come out as N-A.
        const QVariant v = rs.value(QLatin1String(column));
        const QDateTime d = db::Recordset::toDateTime(v);
        const QString t = d.isValid() ? formDate(d.date()) : db::Recordset::toText(v);
        return QString(t).replace(QLatin1Char('/'), QLatin1Char('-'));
    };
    put(r, field::Disposition, text("PatientDisposition"));
    put(r, field::Referred, flag("isPatientReferred"));
    put(r, field::ReferralFacility, cut("NameOfReferralHCI"));
    put(r, field::ReferralAddress, cut("ReferralAddress"));
    put(r, field::ReferralReason, cut("ReferralReason"));
    put(r, field::Accommodation, text("AccomodationType"));
    // a run of fields from `first`, one column each
    const auto run = [&](field::Field first, std::initializer_list<const char*> columns, auto value) {
        // The column's place in the list decides its field: the third column goes to first + 2.
        // Reordering a list, or dropping a column from its middle, moves the values after it into
        // the wrong fields.
        int offset = 0;
        for (const char* c : columns) put(r, field::at(first, offset++), value(c));
    };
    // Keep these columns in the same order as the procedure dates below, so that a flag and a date
    // at the same offset belong to one procedure.
    run(field::ProcedureFlags,
        {"isHemoProcedure", "isPDProcedure", "isRLINACProcedure", "isRCOBALTProcedure", "isBTProcedure",
         "isBrachyProcedure", "isChemoProcedure", "isSDProcedure"},
        flag);
    // the brachytherapy dates are printed whole
    run(field::ProcedureDates,
        {"HemoProcedureDates", "PDProcedureDates", "RLINACProcedureDates", "RCOBALTProcedureDates", "BTProcedureDates",
         "BrachyProcedureDates", "ChemoProcedureDates", "SDProcedureDates"},
        [&](const char* c) { return qstrcmp(c, "BrachyProcedureDates") == 0 ? text(c) : cut(c); });
    put(r, field::ZBenefitCode, text("ZBPCode"));
    run(field::AnimalBiteDates,
        {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven", "ABPackageRIG", "ABPackageOthers"}, dashed);
    run(field::MaternityCheckups, {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"},
        dashed);
    // The names must match the procedure's columns letter for letter, including the spelling
    // Packge. The last three values are not newborn care items but sit at offsets 9 to 11 of the
    // same run.
    run(field::NewbornCare,
        {"ENewbornCareIDON", "ENewbornCareEStSC", "ENewbornCareTCC", "ENewbornCareEP", "ENewbornCareWotN",
         "ENewbornCareVkA", "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB", "TBDotsPackge",
         "NewbornCarePackge", "LaboratoryNumber"},
        text);
}

}  // namespace printing::cf2
