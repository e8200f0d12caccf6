// The all-case-rates claim entry screen: the checks before saving and printing, the hand-over to the
// claim store, the save procedures and statements, the Claim Form 2 print and the online member check.
#include "frmEntryACR.h"

#include "AuditLog.h"
#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "ClaimKey.h"
#include "ClaimStore.h"
#include "Components.h"
#include "Connection.h"
#include "EntrySupport.h"
#include "Errors.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Messages.h"
#include "ScreenHost.h"
#include "Transaction.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVersionNumber>

using entrysupport::cellValue;

namespace {

QString caller(const char* step) { return QStringLiteral("frmEntryACR.") + QLatin1String(step); }

bool isClient(const char* code) { return g().ClientName == QLatin1String(code); }

/// A red mark of the checks (caption colour 255).
void paintRed(QWidget* w) {
    if (!w) return;
    const QString red = QStringLiteral("color: rgb(255, 0, 0)");
    w->setStyleSheet(qobject_cast<QGroupBox*>(w) ? QStringLiteral("QGroupBox { ") + red + QStringLiteral(" }") : red);
}

/// A message of the checks: OK button, no icon, no title.
void refuse(const QString& text) { ui::msg(text, ui::Icon::None, QString()); }

/// A picker's value as a date value for the database; the empty date is no date.
QVariant pickerValue(const QDateTimeEdit* picker) {
    const QDateTime v = picker->dateTime();
    if (v.date() <= frmEntryACR::emptyDate().date()) return dates::toDb(QDateTime());
    return dates::toDb(v);
}

QDate pickerDate(const QDateTimeEdit* picker) {
    const QDate d = picker->date();
    return d <= frmEntryACR::emptyDate().date() ? QDate() : d;
}

/// A "Date Performed" cell as a date: empty gives no date; a text that is no date is refused.
QDate performedDate(const QString& cell, int row) {
    if (cell.trimmed().isEmpty()) return {};
    const QDate d = dates::parseDate(cell);
    if (!d.isValid() && !dates::isEmptySentinel(cell.trimmed()))
        throw AppError(
            QStringLiteral("Row %1 of the doctors grid: the Date Performed \"%2\" is not a date.").arg(row).arg(cell));
    return d;
}

/// The letters of the ticked boxes, in their order.
QString letters(std::initializer_list<std::pair<const QCheckBox*, char>> boxes) {
    QString out;
    for (const auto& [box, letter] : boxes)
        if (box->isChecked()) out += QLatin1Char(letter);
    return out;
}

QString programVersion() {
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

bool isWholeNumber(const QString& text) {
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

}  // namespace

// ---------------------------------------------------------------- codes of the options

QString frmEntryACR::GetSex() const { return optPatFemale->isChecked() ? QStringLiteral("F") : QStringLiteral("M"); }

QString frmEntryACR::GetRelationship() const {
    static const char* codes[] = {"", "S", "C", "P"};
    QString code;
    for (int i = 0; i < 4; ++i)
        if (optRel[i]->isChecked()) code = QLatin1String(codes[i]);
    return code;
}

QString frmEntryACR::GetCondition() const {
    QString code;
    if (optCondition[0]->isChecked()) code = QStringLiteral("D");
    if (optCondition[1]->isChecked()) code = QStringLiteral("E");
    return code;
}

QString frmEntryACR::GetCase() const {
    static const char* codes[] = {"O", "I", "C", "D"};
    QString code;
    for (int i = 0; i < 4; ++i)
        if (optCase[i]->isChecked()) code = QLatin1String(codes[i]);
    return code;
}

bool frmEntryACR::GetPTB() const { return optPTBYes->isChecked() && !optPTBNo->isChecked(); }

QString frmEntryACR::GetRelString(const QString& code) {
    if (code == QLatin1String("S")) return QStringLiteral("Spouse");
    if (code == QLatin1String("C")) return QStringLiteral("Child");
    if (code == QLatin1String("P")) return QStringLiteral("Parent");
    return {};
}

QString frmEntryACR::GetCaseString(const QString& code) {
    if (code == QLatin1String("O")) return QStringLiteral("A");
    if (code == QLatin1String("I")) return QStringLiteral("B");
    if (code == QLatin1String("C") || code == QLatin1String("D")) return code;
    return {};
}

// ---------------------------------------------------------------- checks

bool frmEntryACR::passesChecks(Command command) {
    const bool save = command == Command::Save;
    const auto focusOn = [this](QWidget* field, int tab) {
        stMed->setCurrentIndex(tab);
        frmMain[tab]->setEnabled(true);
        field->setFocus();
    };
    // 1. the admitting type, for one client by the focus alone
    if (isClient("YV")) {
        if (txtMedCode->text().isEmpty()) {
            focusOn(txtMedCode, 0);
            return false;
        }
        if (txtMedDescription->text().isEmpty()) {
            focusOn(txtMedDescription, 0);
            return false;
        }
    }
    // 2
    if (txtMedCode->text() == QLatin1String("NN") || txtMedCode->text().isEmpty()) {
        paintRed(fraAdmType);
        refuse(QStringLiteral("Admitting Medicare/PhilHealth Type is required. It must not be blank or Non-PHIC."));
        return false;
    }
    // 3
    if (optReferred[0]->isChecked() && !optReferred[1]->isChecked() && txtReferredIHCPAccreCode->text().isEmpty()) {
        paintRed(Label31);
        refuse(QStringLiteral("Referred IHCP Accreditation Code is required."));
        return false;
    }
    // 4a-4c
    if (optDisposition[5]->isChecked()) {
        const std::pair<QLineEdit*, QLabel*> referral[] = {{txtReferringHCI, lblMember[4]},
                                                           {txtReferringHCIAddress, lblMember[9]},
                                                           {txtReferralReason, lblMember[10]}};
        for (const auto& [box, mark] : referral)
            if (box->text().trimmed().isEmpty()) {
                paintRed(mark);
                refuse(QStringLiteral("Referred HCI Informations are required."));
                return false;
            }
    }
    // 5
    if (txtMemNumber->text().trimmed().isEmpty()) {
        paintRed(lblMemNum);
        refuse(QStringLiteral("Philhealth Number is required."));
        return false;
    }
    // 6. diagnosis row 1: diagnosis and ICD-10 code, or a complete procedure row
    {
        const auto cell = [this](int col) { return geDx->CellText(1, col); };
        const bool diagnosis = !cell(1).isEmpty() && !cell(2).isEmpty();
        const bool procedure = !cell(3).isEmpty() && !cell(4).isEmpty() && !cell(5).isEmpty() &&
                               (!cell(6).isEmpty() || !cell(7).isEmpty() || !cell(8).isEmpty() || !cell(9).isEmpty());
        if (!diagnosis && !procedure) {
            paintRed(fraDx[0]);
            refuse(QStringLiteral(
                "Final Diagnosis can't be blank and please indicate the complete details as per CF2 Guidelines."));
            return false;
        }
    }
    // 7
    if ((optTBDots[0]->isChecked() || optTBDots[1]->isChecked()) && txtNTPCardNo->text().isEmpty()) {
        paintRed(Label21);
        refuse(QStringLiteral("NTP Card No. is required!"));
        return false;
    }
    // 8
    if (txtAdmDx->text().isEmpty()) {
        focusOn(txtAdmDx, 1);
        return false;
    }
    // a cell the program filled (a name or code read from a wider column, an older claim) longer than its column
    if (const QString tooLong = comp::fields::tooLong(this); !tooLong.isEmpty()) {
        refuse(tooLong);
        return false;
    }
    // 9. re-validation
    if (g().IsAllowUserVerification)
        ui::screens().open(
            QStringLiteral("frmTransaction_UserValidation"),
            {{QStringLiteral("Remarks"), save ? QStringLiteral("Save CF2") : QStringLiteral("Print CF2")}});
    if (!g().UserValidated) {
        if (!save)
            ui::msg(QStringLiteral("Claim Form 2 was not printed: the supervisor's access code was not validated."),
                    ui::Icon::Information, QStringLiteral("MESSAGE"));
        return false;
    }
    // 10. save only
    if (save) {
        CheckConfinementDays();
        if (!FieldsValid) {
            ui::msg(QStringLiteral("Unable to save. Please check ") + MissingFieldText + QStringLiteral("!"),
                    ui::Icon::Information, QStringLiteral("MESSAGE"));
            return false;
        }
    }
    // 11. PBEF
    if (g().EnablePBEF && g().isPBEFImplementationDate.isValid() && dtpAdm->date() >= g().isPBEFImplementationDate &&
        !OptYes->isChecked() && !OptNo->isChecked() && !OptNone->isChecked()) {
        ui::msg(save ? QStringLiteral("Unable to save. PBEF field is required!")
                     : QStringLiteral("Unable to print. PBEF field is required!"),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return false;
    }
    return true;
}

bool frmEntryACR::confirmRowsPastTwenty() {
    QStringList rows;
    for (int r = 21; r < geDx->RowCount(); ++r)
        for (int col = 3; col <= 9; ++col)
            if (!geDx->CellText(r, col).trimmed().isEmpty()) {
                rows << QString::number(r);
                break;
            }
    if (rows.isEmpty()) return true;
    return ui::yesNo(QStringLiteral("The procedure details (RVS code, related procedures, date of operation, "
                                    "laterality) of diagnosis rows %1 are not saved: Claim Form 2 holds 20 rows. "
                                    "Their diagnosis and ICD-10 code are saved. Do you want to go on?")
                         .arg(rows.join(QStringLiteral(", "))),
                     QStringLiteral("Medicare"), ui::Icon::Exclamation);
}

// ---------------------------------------------------------------- the hand-over to the claim store

void frmEntryACR::LoadSaveInfo() {
    comp::ClaimStore& store = ClaimLibrary();
    store.setClaimIDNum(txtPatInfo[0]->text());                                               // 1
    store.setClaimHospitalNumber(txtPatInfo[1]->text());                                      // 2
    store.setClaimLastName(txtPatInfo[2]->text());                                            // 3
    store.setClaimFirstName(txtPatInfo[8]->text());                                           // 4
    store.setClaimMiddleName(txtPatInfo[9]->text());                                          // 5
    store.ClaimMember().setClaimMemberNumber(txtMemNumber->text());                           // 6
    dtpAdm->setDateTime(QDateTime(dtpAdm->date(), dpAdmTime->time()));                        // 7
    if (isClient("VULK")) dtpDcr->setDateTime(QDateTime(dtpDcr->date(), dpDcrTime->time()));  // 8
    // the discharge is the date picker's day at the time picker's time: the date picker holds no time
    // the clerk sees or sets, and the time it may hold from the loading is not the one shown; the
    // empty date (01/01/1900) stays the empty date, whatever the time picker holds
    const QDateTime discharge(dtpDcr->date(), pickerDate(dtpDcr).isValid() ? dpDcrTime->time() : QTime(0, 0));
    if (isWholeNumber(store.ClaimIDNum().trimmed())) {  // 9, 10
        store.setClaimDischargeDateTime(discharge.time() == QTime(0, 0) ? dates::text(discharge)
                                                                        : dates::dateTimeText(discharge));
        store.setClaimAdmissionDateTime(dtpAdm->dateTime());
    } else {  // 9', 10'
        store.setClaimAdmissionDateTime(QDateTime(dtpAdm->date(), dpAdmTime->time()));
        store.setClaimDischargeDateTime(dates::dateTimeText(discharge));
    }
    // the stored discharge time, which would otherwise replace the time handed over
    store.setClaimDischargeTime(dates::timeText(discharge));
    store.setClaimRelationship(GetRelationship());  // 11
    store.setClaimCondition(GetCondition());        // 12
    store.setClaimCaseCode(GetCase());              // 13
    store.setClaimPTBFlag(GetPTB() ? -1 : 0);       // 14
    store.setClaimSex(GetSex());                    // 15
    const QString age = txtPatInfo[7]->text();      // 16
    store.setClaimAge(age.contains(QLatin1Char('D')) || age.contains(QLatin1Char('M')) ? QStringLiteral("0") : age);
    store.ClaimEncoder().EncoderUser().setEncoderEmployeeCode(CurrentUser().EmployeeCode());  // 17
    store.setClaimStreet(txtPatInfo[3]->text());                                              // 18
    store.setClaimBarangay(txtPatInfo[4]->text());                                            // 19
    store.setClaimZipCode(txtPatInfo[5]->text());                                             // 20
    store.ClaimDiagnoses().setClaimAdmittingDiagnosis(txtAdmDx->text().trimmed());            // 21
    comp::ClaimMemberRecord& member = store.ClaimMember();
    member.setClaimMemberTypeCode(QString::number(cmbType->currentIndex() + 1));  // 22
    member.setClaimMemberLastName(txtMember[0]->text());                          // 23
    member.setClaimMemberFirstName(txtMember[7]->text());                         // 24
    member.setClaimMemberMiddleName(txtMember[8]->text());                        // 25
    member.setClaimMemberStreet(txtMember[1]->text());                            // 26
    member.setClaimMemberBarangay(txtMember[2]->text());                          // 27
    member.setClaimMemberZipCode(txtMember[3]->text());                           // 28
    member.ClaimMemberEmployer().setClaimEmployerNumber(txtEmplrNumber->text());  // 29
    member.setClaimMemberBirthDate(pickerDate(dtpBday));                          // 30
    member.ClaimMemberEmployer().setClaimEmployerName(txtMember[5]->text());      // 31
    member.ClaimMemberEmployer().setClaimEmployerAddress(txtMember[6]->text());   // 32

    // 33. diagnoses, by position
    comp::ClaimDiagnosisList& diagnoses = store.ClaimDiagnoses().ClaimDiagnosisList();
    for (int r = 1; r < geDx->RowCount(); ++r) {
        if (r > diagnoses.Count()) {
            diagnoses.Add(r, geDx->CellText(r, 1), QString());
        } else {
            diagnoses.Item(r).setDiagnosisText(geDx->CellText(r, 1));
        }
        diagnoses.Item(r).setDiagnosisCode(geDx->CellText(r, 2));
    }

    // 34. charges: hospital claim, patient claim, actual charges, rows 1 to 5
    comp::ChargeBreakdownRecord& b = store.ClaimComputation().ClaimChargeBreakdown();
    const auto amount = [this](int row, int col) { return cellValue(geCharges->CellText(row, col)); };
    b.setBreakdownHospitalRoomBoard(amount(1, 2));
    b.setBreakdownHospitalDrugs(amount(2, 2));
    b.setBreakdownHospitalOthers(amount(3, 2));
    b.setBreakdownHospitalOR(amount(4, 2));
    b.setBreakdownHospitalOutside(amount(5, 2));
    b.setBreakdownPatientRoomBoard(amount(1, 3));
    b.setBreakdownPatientDrugs(amount(2, 3));
    b.setBreakdownPatientOthers(amount(3, 3));
    b.setBreakdownPatientOR(amount(4, 3));
    b.setBreakdownPatientOutside(amount(5, 3));
    b.setBreakdownActualRoomBoard(amount(1, 1));
    b.setBreakdownActualDrugs(amount(2, 1));
    b.setBreakdownActualOthers(amount(3, 1));
    b.setBreakdownActualOR(amount(4, 1));
    b.setBreakdownActualOutside(amount(5, 1));

    // 35. doctors of the fixed grid: physicians 1-2, surgeons 1-4, anesthesiologists 1-4
    enum class DateRule { Physician, Surgeon, Anesthesiologist };
    const auto handOver = [this](comp::ClaimDoctorList& list, std::initializer_list<int> gridRows, DateRule rule) {
        const int count = list.Count();
        int n = 0;
        for (int row : gridRows) {
            ++n;
            const QString code = geDoctors->CellText(row, 1);
            comp::DoctorStore& doctors = DoctorLibrary();
            doctors.LoadDoctor(code.trimmed());
            const QString name = doctors.LoadedDoctorName(), detail1 = doctors.LoadedDoctorPHICNumber(),
                          detail2 = doctors.LoadedDoctorTinNumber();
            const QString services = geDoctors->CellText(row, 6);
            const Money actual = cellValue(geDoctors->CellText(row, 3)),
                        philHealth = cellValue(geDoctors->CellText(row, 4)),
                        patient = cellValue(geDoctors->CellText(row, 5));
            const QString dateCell = geDoctors->CellText(row, 7);
            if (n > count) {
                list.Add(n, code, name, services, performedDate(dateCell, row), actual, philHealth, patient, detail1,
                         detail2);
                continue;
            }
            comp::ClaimDoctorItem& item = list.Item(n);
            item.setClaimDoctorName(name);
            item.setClaimDoctorCode(code);
            item.setClaimDoctorServices(services);
            switch (rule) {
                case DateRule::Physician:
                    if (!dateCell.isEmpty() && dateCell.at(0).isDigit())
                        item.setClaimDoctorDatePerformed(performedDate(dateCell, row));
                    break;
                case DateRule::Surgeon:
                    if (!dateCell.isEmpty()) item.setClaimDoctorDatePerformed(performedDate(dateCell, row));
                    break;
                case DateRule::Anesthesiologist:
                    item.setClaimDoctorDatePerformed(performedDate(dateCell, row));
                    break;
            }
            item.setClaimDoctorActualPF(actual);
            item.setClaimDoctorPhilHealthPF(philHealth);
            item.setClaimDoctorPatientPF(patient);
            item.setClaimDoctorDetail1(detail1);
            item.setClaimDoctorDetail2(detail2);
        }
    };
    comp::ClaimDoctorsRecord& doctors = store.ClaimDoctors();
    handOver(doctors.ClaimPhysicians(), {1, 5}, DateRule::Physician);
    handOver(doctors.ClaimSurgeons(), {2, 6, 10, 14}, DateRule::Surgeon);
    handOver(doctors.ClaimAnesthesiologists(), {4, 8, 12, 16}, DateRule::Anesthesiologist);

    // 36. the member type the database holds for the claim
    entrysupport::selectIndex(cmbType, mdlMembers::GetPatientMemberType(IdNum()) - 1);
    // 37. the case code of the saved computation
    db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedActual SET CaseType = ? WHERE IDNum = ?"),
                         {GetCase(), IdNum()}, caller("LoadSaveInfo"));
}

// ---------------------------------------------------------------- save procedures

void frmEntryACR::SaveDiagnosisNew() {
    core::ClaimForm2Values& form = core::claimForm2Values();
    static const char* laterality[] = {"L", "R", "B", "N"};
    for (int r = 1; r <= 20; ++r) {
        std::array<QString, 6>& row = form.DiagnosisRowFields[size_t(r - 1)];
        row = {};
        if (geDx->RowCount() <= r) continue;
        for (int col = 1; col <= 5; ++col) row[size_t(col - 1)] = geDx->CellText(r, col);
        for (int col = 6; col <= 9; ++col)
            if (geDx->CellText(r, col) == QLatin1String("X")) {
                row[5] = QLatin1String(laterality[col - 6]);
                break;
            }
    }
    QVariantList args{txtPatInfo[0]->text().trimmed()};
    for (int value = 0; value < 6; ++value)
        for (int r = 0; r < 20; ++r) args << form.DiagnosisRowFields[size_t(r)][size_t(value)];
    db::shared().call(QStringLiteral("Medicare..Medic_SaveDiagnosis_New"), args);
}

void frmEntryACR::SaveConfinementInfo() {
    const auto flag = [](const QAbstractButton* b) {
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    const auto pair = [](const QAbstractButton* b, char on, char off) {
        return QString(QLatin1Char(b->isChecked() ? on : off));
    };
    QString disposition = QStringLiteral("T");
    static const char* dispositions = "IRHAE";
    for (int i = 0; i < 5; ++i)
        if (optDisposition[i]->isChecked()) disposition = QString(QLatin1Char(dispositions[i]));
    QVariantList args{txtPatInfo[0]->text(),
                      flag(optReferred[0]),
                      txtReferringHCI->text(),
                      txtReferringHCIAddress->text(),
                      txtReferralReason->text(),
                      disposition,
                      optAccomodation[0]->isChecked() ? QStringLiteral("P") : QStringLiteral("N")};
    for (int i = 0; i < 8; ++i) args << flag(chkProcedure[i]);
    for (int i = 0; i < 8; ++i) args << txtProcedures[i]->text();
    args << txtZBenefit->text();
    for (int i = 0; i < 5; ++i) args << pickerValue(dpABPackage[i]);
    for (int i = 0; i < 4; ++i) args << pickerValue(dpMCPPackage[i]);
    for (int i = 0; i < 9; ++i) args << flag(chkEssentialNBCare[i]);
    args << (optTBDots[0]->isChecked()   ? QStringLiteral("I")
             : optTBDots[1]->isChecked() ? QStringLiteral("M")
                                         : QString());
    args << pair(chkNewbornCP[0], 'E', 'A') + pair(chkNewbornCP[1], 'N', 'B') + pair(chkNewbornCP[2], 'H', 'C');
    args << txtLaboratoryNumber->text() << pickerValue(dpLMP) << txtCataract[0]->text() << txtCataract[1]->text()
         << pickerValue(dtpCataractExpiryDate[0]) << txtCataract[2]->text() << pickerValue(dtpCataractExpiryDate[1])
         << txtFilterCardNo->text() << txtProcedures[8]->text() << flag(chkProcedure[8])
         << txtReferredIHCPAccreCode->text() << txtNTPCardNo->text() << txtReferredHCIName->text();
    db::Connection& c = db::shared();
    if (txtTotalDrugs->text().isEmpty()) txtTotalDrugs->setText(QStringLiteral("0"));
    if (txtTotalLab->text().isEmpty()) txtTotalLab->setText(QStringLiteral("0"));
    const Money drugs = Money::fromText(txtTotalDrugs->text()), lab = Money::fromText(txtTotalLab->text());
    c.call(QStringLiteral("Medicare..Medic_SaveConfinementInfo"), args);
    const QString paidBy = pair(optPaidBy[0], 'M', 'A') + pair(optPaidBy[1], 'H', 'B') + pair(optPaidBy[2], 'O', 'C');
    const QString docPaidBy =
        pair(optDocPaidBy[0], 'M', 'A') + pair(optDocPaidBy[1], 'H', 'B') + pair(optDocPaidBy[2], 'O', 'C');
    c.execute(
        QStringLiteral("UPDATE Medicare.tbMedActual SET PaidBy = ?, DocPaidBy = ?, DrugsOutside = ?, LabOutside = ? "
                       "WHERE IDNum = ?"),
        {paidBy, docPaidBy, db::money(drugs), db::money(lab), txtPatInfo[0]->text().trimmed()},
        caller("SaveConfinementInfo"));
}

void frmEntryACR::SaveDoctors() {
    const int rows = geDoctorsNew->RowCount();
    for (int r = 1; r < rows; ++r) {
        const QString code = geDoctorsNew->CellText(r, 1);
        if (code.isEmpty()) continue;
        const QString specialization = geDoctorsNew->CellText(r, 0);
        static const std::pair<const char*, const char*> types[] = {
            {"Physician", "P"},     {"Surgeon", "S"},       {"Anesthesiologist", "A"}, {"Cardiologist", "C"},
            {"Obstetrician", "OB"}, {"Pediatrician", "PD"}, {"Referral", "R"}};
        QString type = QStringLiteral("P");
        for (const auto& [text, t] : types)
            if (specialization == QLatin1String(text)) type = QLatin1String(t);
        db::shared().call(
            QStringLiteral("Medicare..Medic_SaveDoctors"),
            {txtPatInfo[0]->text(), code, geDoctorsNew->CellText(r, 6),
             dates::toDb(performedDate(geDoctorsNew->CellText(r, 7), r)),
             db::money(cellValue(geDoctorsNew->CellText(r, 3))), db::money(cellValue(geDoctorsNew->CellText(r, 4))),
             db::money(cellValue(geDoctorsNew->CellText(r, 5))), r, type});
    }
}

void frmEntryACR::SaveConsent() {
    const auto code = [](const auto& group, std::initializer_list<const char*> codes) {
        QString out;
        int i = 0;
        for (const char* c : codes) {
            if (group[size_t(i)]->isChecked()) out = QLatin1String(c);
            ++i;
        }
        return out;
    };
    db::Connection& c = db::shared();
    try {
        db::Savepoint step(c, caller("SaveConsent"));
        c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET AprDateSigned = ?, AprRelCode = ?, AprRelDesc = ?, "
                                 "AprReasonCode = ?, AprReasonDesc = ?, AprThumbmarkedBy = ?, APRSignedBy = ?, "
                                 "APRAuthRep = ? WHERE IDNum = ?"),
                  {pickerValue(dtpConsentDateSigned), code(optRepresentativeRel, {"S", "C", "P", "I", "O", ""}),
                   txtRelationshipDescription->text(), code(optResonForSigning, {"I", "O", ""}),
                   txtReasonforSigning->text(), code(optThumbMark, {"P", "R", ""}), code(OptConsentSB, {"P", "R"}),
                   txtConsentARName->text(), IdNum().trimmed()},
                  caller("SaveConsent"));
        step.release();
    } catch (const std::exception& e) {
        ui::msg(errorText(e), ui::Icon::Critical, QString());
    }
}

void frmEntryACR::SaveFooterRemarks(const QString& admNum, const QString& footerRemarks) {
    db::Connection& c = db::shared();
    try {
        db::Savepoint step(c, caller("SaveFooterRemarks"));
        c.call(QStringLiteral("Medicare..Medic_SaveFooterRemarks"), {admNum.trimmed(), footerRemarks.trimmed()});
        step.release();
    } catch (const std::exception& e) {
        ui::msg(QStringLiteral("Error occured while saving Footer remarks. ") + errorText(e), ui::Icon::Critical,
                QStringLiteral("Error"));
    }
}

void frmEntryACR::UpdateTransmittalCategory(const QString& idNum) {
    QString code;
    const QString type = cmbType->currentText().trimmed();
    if (optOptions[0]->isChecked())
        code = QStringLiteral("E");
    else if (optOptions[1]->isChecked())
        code = QStringLiteral("P");
    else if (type == QLatin1String("SSS"))
        code = QStringLiteral("S");
    else if (type == QLatin1String("GSIS"))
        code = QStringLiteral("I");
    db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET TransMemberType = ? WHERE IDNum = ?"),
                         {code, idNum}, caller("UpdateTransmittalCategory"));
}

void frmEntryACR::UpdateMedicareType(const QString& idNum, const QString& code) {
    db::shared().call(QStringLiteral("Medic_UpdateAdmMedicareType"), {idNum, code});
}

// ---------------------------------------------------------------- the save statements

struct frmEntryACR::SaveValues {
    QString K, A, H, M, M0, P0, P0typed, X, RE, LE, AD, E, V;
};

frmEntryACR::SaveValues frmEntryACR::saveValues() const {
    SaveValues v;
    v.K = IdNum().trimmed();
    v.A = txtPatInfo[0]->text().trimmed();
    v.H = txtPatInfo[1]->text().trimmed();
    v.M = txtMemNumber->text().trimmed();
    v.M0 = QString(v.M).remove(QLatin1Char('-'));
    v.P0typed = QString(txtPatInfo[10]->text()).remove(QLatin1Char('-'));
    v.P0 = v.P0typed.trimmed();
    v.X = optPat[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F");
    v.RE = letters({{chkNHSTRightEarP, 'P'}, {chkNHSTRightEarR, 'R'}, {chkNHSTRightEarNP, 'X'}});
    v.LE = letters({{chkNHSTLeftEarP, 'P'}, {chkNHSTLeftEarR, 'R'}, {chkNHSTLeftEarNP, 'X'}});
    v.AD = txtAdmDx->text().trimmed();
    v.E = CurrentUser().EmployeeCode();
    v.V = programVersion();
    return v;
}

/// Statement n (S1 to S22) of the save; `key` is the claim key the statement addresses where the
/// print uses the admission number instead (S1, S12).
void frmEntryACR::runStatement(int n, const SaveValues& v, const QString& key) {
    db::Connection& c = db::shared();
    const QString who = caller("cmdSave_Click.S") + QString::number(n);
    const auto patient = [&](const QString& sets, QVariantList values, const QString& k) {
        values << k;
        c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET ") + sets + QStringLiteral(" WHERE IDNum = ?"),
                  values, who);
    };
    const auto changeLog = [&](const QString& remark) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data.tbAdmPatientInfoUpdate (Hospnum, IDNum, TransDate, UserID, "
                                 "Remarks, Module, Version) VALUES (?, ?, ") +
                      c.dialect().serverNow() + QStringLiteral(", ?, ?, 'PhilHealth', ?)"),
                  {v.H, v.K, v.E, remark, v.V}, who);
    };
    const bool pbef =
        g().EnablePBEF && g().isPBEFImplementationDate.isValid() && dtpAdm->date() >= g().isPBEFImplementationDate;
    switch (n) {
        case 1:
            if (modLookup::GetSwitchValue(QStringLiteral("4")))
                patient(QStringLiteral("DcrDate = ?"), {dates::toDb(QDateTime(dtpDcr->date(), dpDcrTime->time()))},
                        key);
            break;
        case 2:
            if (isClient("XEB"))
                c.call(QStringLiteral("Medicare..sp_Medic_UpdateQualityObjective"),
                       {v.K, modLookup::GetUserName(v.E), QStringLiteral("3"), v.M, v.E});
            break;
        case 3:
            if (g().isAllowCashMeds) patient(QStringLiteral("isCashMeds = ?"), {chkCashMeds->isChecked() ? 1 : 0}, v.K);
            break;
        case 4:
            patient(QStringLiteral("IllnessCode = ?, RVS = ?"),
                    {txtIllnessCode->text().trimmed(), txtRVS->text().trimmed()}, v.K);
            break;
        case 5:
            patient(QStringLiteral("FirstICDRVS = ?, SecondICDRVS = ?"),
                    {txtICDFirst->text().trimmed(), txtICDSecond->text().trimmed()}, v.K);
            break;
        case 6:
            c.execute(
                QStringLiteral(
                    "UPDATE Medicare.tbMedActual SET FirstICDRVSAddOn = ?, SecondICDRVSAddOn = ? WHERE IDNum = ?"),
                {txtICDFirstAdd->text().trimmed(), txtICDSeconAdd->text().trimmed(), v.K}, who);
            break;
        case 7:
            patient(QStringLiteral("FirstICDRVSAddOn = ?, SecondICDRVSAddOn = ?"),
                    {txtICDFirstAdd->text().trimmed(), txtICDSeconAdd->text().trimmed()}, v.K);
            break;
        case 8:
            c.execute(QStringLiteral("UPDATE Medicare.tbMedForm1 SET MemberNumber = ? WHERE IDNum = ?"), {v.M, v.K},
                      who);
            break;
        case 9:
            patient(QStringLiteral("TagRefiled = ?"), {chkrefile->isChecked() ? 1 : 0}, v.K);
            break;
        case 10:
            c.execute(
                QStringLiteral("UPDATE Medicare.tbMedMember SET Sex = ? WHERE REPLACE(MemberNumber, '-', '') = ?"),
                {v.X, v.M0}, who);
            break;
        case 11:
            if (pbef)
                patient(QStringLiteral("isPBEF = ?"), {OptYes->isChecked() ? 1 : OptNo->isChecked() ? 0 : 2}, v.K);
            break;
        case 12:
            if (g().IsAllowEditPatientDays) {
                const QString days = txtDays->text().trimmed();
                bool ok = days.isEmpty();
                const int value = days.toInt(&ok);
                if (!days.isEmpty() && !ok)
                    throw AppError(QStringLiteral("The confinement days must be a whole number."));
                patient(QStringLiteral("PatientDays = ?"),
                        {days.isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(value)}, key);
            }
            break;
        case 13:
            c.call(QStringLiteral("Medicare..Medic_UpdateMemberSex"), {v.M, v.X});
            break;
        case 14:
            c.execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET Own_PHICMemberNumber = ? WHERE HospNum = ?"),
                      {v.P0, v.H}, who);
            break;
        case 15:
            c.execute(QStringLiteral("UPDATE ") +
                          (isWholeNumber(v.A) ? QStringLiteral("Patient_Data.tbPatient")
                                              : QStringLiteral("Patient_Data.tbOutPatient")) +
                          QStringLiteral(" SET Used_PHICMemberNumber = ? WHERE IDNum = ?"),
                      {v.M0, v.A}, who);
            break;
        case 16:
            c.execute(
                QStringLiteral("UPDATE Medicare.tbMedConfinementInfo SET NewbornHearingScreeningRegistryCardNo = ?, "
                               "NewbornHearingScreeningTestRightEar = ?, NewbornHearingScreeningTestLeftEar = ? "
                               "WHERE IDNum = ?"),
                {txtNHSRegCardNo->text().trimmed(), v.RE, v.LE, v.K}, who);
            break;
        case 17:
            database::writeAuditRow(c, v.E, QStringLiteral("Data Entry: Updated ") + v.K + QStringLiteral(" Data"), v.K,
                                    who);
            break;
        case 18:
            changeLog(QStringLiteral("Update Own_PHICMemberNumber: ") + v.P0typed);
            break;
        case 19:
            changeLog(QStringLiteral("Update Used_PHICMemberNumber: ") + v.M0);
            break;
        case 20:
            c.execute(QStringLiteral("UPDATE Patient_Data.tbPatientHistory SET AdmDiagnosis = ? WHERE IDNum = ?"),
                      {v.AD, v.A}, who);
            break;
        case 21:
            changeLog(QStringLiteral("Update AdmDiagnosis: ") + v.AD);
            break;
        case 22:
            database::writeAuditRow(
                c, v.E, QStringLiteral("Data Entry: Updated ") + v.K + QStringLiteral("Update AdmDiagnosis: ") + v.AD,
                v.K, who);
            break;
        default:
            break;
    }
}

void frmEntryACR::afterFailedSave(int typeIndex, bool storeSaved) {
    lblStatus->clear();
    // A failure after the store's save rolled that save back too: the store reads the claim again, so
    // that it answers what is stored, and keeps the stamp it held before that save (a save another
    // workstation made meanwhile still refuses the next one). A refusal of the store itself (a claim
    // another workstation changed since it was opened) leaves the store as it was, so that saving
    // again is refused again.
    if (storeSaved) try {
            ClaimLibrary().SaveRolledBack();
        } catch (const std::exception&) {
            // the next save hands everything over again
        }
    const QSignalBlocker block(cmbType);
    cmbType->setCurrentIndex(typeIndex);
}

// ---------------------------------------------------------------- Save

void frmEntryACR::cmdSave_Click() {
    if (!passesChecks(Command::Save)) return;
    if (!confirmRowsPastTwenty()) return;
    const int typeIndex = cmbType->currentIndex();
    bool storeSaved = false;
    try {
        ui::Busy busy;
        lblStatus->setText(QStringLiteral("Saving Entries..."));
        db::Connection& c = db::shared();
        // the write lock at once: the save reads before its first write, and a second clerk saving
        // at the same moment then waits and meets the change stamp, not a locked database
        db::Transaction t(c, caller("cmdSave_Click"), db::Transaction::Allocation);
        const SaveValues v = saveValues();
        LoadSaveInfo();
        ClaimLibrary().SaveClaim();
        storeSaved = true;
        SaveDiagnosisNew();
        SaveConfinementInfo();
        SaveDoctors();
        SaveConsent();
        lblStatus->clear();
        SaveFooterRemarks(v.K, txtFooter->toPlainText().trimmed());
        for (int n = 1; n <= 22; ++n) runStatement(n, v, v.K);
        if (isClient("ZUH")) UpdateTransmittalCategory(v.K);
        t.commit();
    } catch (const std::exception& e) {
        afterFailedSave(typeIndex, storeSaved);
        ui::showError(e, QStringLiteral("Medicare"));
        return;
    }
    EntrySaved = true;
    close();
}

// ---------------------------------------------------------------- Print

int frmEntryACR::Form2Layout(bool prePrinted, int variant, bool maternityTicked, std::optional<bool>& maternity) {
    maternity.reset();
    if (variant == 0) {
        maternity = maternityTicked;
        if (prePrinted) return maternityTicked ? 6 : 4;
        return maternityTicked ? 5 : 3;
    }
    if (variant == 1) return prePrinted ? 9 : 10;
    return prePrinted ? 11 : 12;
}

void frmEntryACR::cmdPrint_Click() {
    core::ClaimForm2Values& form = core::claimForm2Values();
    form.TransDatesText.clear();
    const int typeIndex = cmbType->currentIndex();
    bool saved = false, storeSaved = false;
    try {
        if (!passesChecks(Command::Print)) return;
        if (!confirmRowsPastTwenty()) return;
        const SaveValues v = saveValues();
        // asked before anything is written, so that no question waits inside the transaction
        bool markPrinted = false;
        if (isClient("XEB") && !modLookup::IsForm2Printed(v.K))
            markPrinted = ui::yesNo(QStringLiteral("Do you want to delete this patient to the Unprinted List"),
                                    QStringLiteral("OPTION"), ui::Icon::None);
        {
            ui::Busy busy;
            lblStatus->setText(QStringLiteral("Saving Entries..."));
            db::Connection& c = db::shared();
            // the write lock at once: the save reads before its first write, and a second clerk saving
            // at the same moment then waits and meets the change stamp, not a locked database
            db::Transaction t(c, caller("cmdPrint_Click"), db::Transaction::Allocation);
            LoadSaveInfo();
            ClaimLibrary().SaveClaim();
            storeSaved = true;
            storeSaved = true;
            SaveDiagnosisNew();
            SaveConfinementInfo();
            SaveDoctors();
            SaveConsent();
            for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 11}) runStatement(n, v, n == 1 ? v.A : v.K);
            ClaimLibrary().RegisterClaimPrint(v.A, v.E);
            SaveFooterRemarks(v.A, txtFooter->toPlainText().trimmed());
            runStatement(12, v, v.A);
            if (markPrinted)
                c.execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET isForm2Printed = 1 WHERE IDNum = ?"), {v.A},
                          caller("cmdPrint_Click"));
            for (int n : {13, 14, 15, 16}) runStatement(n, v, v.K);
            database::writeAuditRow(c, v.E,
                                    QStringLiteral("Data Entry: Updated ") + v.K + QStringLiteral(" Generate Report"),
                                    v.K, caller("cmdPrint_Click"));
            for (int n : {18, 19, 20, 21, 22}) runStatement(n, v, v.K);
            database::writeAuditRow(c, v.E, QStringLiteral("Data Entry: Print CF2 ") + v.K, v.K,
                                    caller("cmdPrint_Click"));
            t.commit();
        }
        saved = true;
        EntrySaved = true;
        form.PayToText =
            optRAVOPayTo[1]->isChecked() ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief");
        form.PayServiceText = optRAVOPay[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service");
        lblStatus->setText(QStringLiteral("Generating Form II..."));
        core::setPrintTrackingNumberForm2(chkprintTrackingNumberForm2->isChecked());
        form.IsPrePrinted = OptPrint[0]->isChecked();
        int variant = -1;
        for (int i = 0; i < 3; ++i)
            if (optHemo[i]->isChecked()) variant = i;
        std::optional<bool> maternity;
        const int layout = Form2Layout(form.IsPrePrinted, variant, chkMaternity->isChecked(), maternity);
        form.IsMaternityPackage = maternity.value_or(false);
        const core::ClaimForm2Printing& printing = core::claimForm2Printing();
        // the print goes on to Parts III and IV of the claim when the hospital asks for them
        if (printing.PrintClaimForm2) printing.PrintClaimForm2(v.A, layout, chkHideDoctor->isChecked());
        lblStatus->clear();
        fraPrint->hide();
    } catch (const std::exception& e) {
        if (!saved) afterFailedSave(typeIndex, storeSaved);
        lblStatus->clear();
        ui::showError(e, QString());
    }
}

// ---------------------------------------------------------------- online member check

void frmEntryACR::cmdChkMDR_Click() {
    CheckConfinementDays();
    if (!FieldsValid) {
        ui::msg(QStringLiteral("Please check ") + MissingFieldText + QStringLiteral("!"), ui::Icon::Information,
                QStringLiteral("MESSAGE"));
        return;
    }
    const auto restore = [this] {
        fraWait->hide();
        cmdChkMDR->setEnabled(true);
    };
    fraWait->show();
    cmdChkMDR->setEnabled(false);
    comp::MemberCheckAnswer answer;
    const QString key = txtPatInfo[0]->text().trimmed();
    try {
        ui::Busy busy;
        comp::MemberCheckRequest request;
        request.setMemberNumber(txtMemNumber->text());
        request.MemberCheckTotalCharges = cellValue(geCharges->CellText(6, 1));
        request.MemberCheckClaimAmount = cellValue(txtPF->text()) + cellValue(geCharges->CellText(6, 2));
        request.MemberCheckOption = 1;
        request.MemberCheckHospitalCode = g().HospitalCode;
        request.MemberCheckHospitalName = ClaimLibrary().ClaimHospitalInfo().HospitalInfoName();
        request.MemberCheckClaimKey = key;
        answer = MemberCheckLibrary().MemberCheckTrackingNumber(request);
        if (answer && !answer.storedNumber().trimmed().isEmpty())
            db::shared().execute(QStringLiteral("UPDATE Medicare.tbMedPatient SET TrackingNumber = ? WHERE IDNum = ?"),
                                 {answer.storedNumber().trimmed(), key}, caller("cmdChkMDR_Click"));
    } catch (const std::exception& e) {
        restore();
        ui::msg(QStringLiteral("The online member check did not give a tracking number: ") + errorText(e) +
                    QStringLiteral("\nNothing was stored; you can run the check again."),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return;
    }
    if (!answer || answer.storedNumber().trimmed().isEmpty()) {
        restore();
        const QString why = answer.reason.isEmpty() ? QStringLiteral("no tracking number came back") : answer.reason;
        ui::msg(QStringLiteral("The online member check did not give a tracking number: ") + why +
                    QStringLiteral(".\nNothing was stored; you can run the check again."),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
        return;
    }
    cmdChkMDR->hide();
    cmdPrintClaim->show();
    restore();
}
