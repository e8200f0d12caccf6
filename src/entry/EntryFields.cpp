// The member, employer and zip-code look-ups every entry screen shares.
#include "EntryFields.h"

#include "Busy.h"
#include "ClaimForm2Hooks.h"
#include "ClaimStore.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "EmployerStore.h"
#include "EntryForm.h"
#include "EntryGrids.h"
#include "EntrySupport.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "MemberListSearch.h"
#include "MemberTypeStore.h"
#include "Messages.h"
#include "PatientStore.h"
#include "ScreenHost.h"
#include "ZipCodeStore.h"
#include "ZipSearch.h"
#include "mdlMembers.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace entryfields {

// Moves claim data between the boxes of an entry screen and the shared stores behind ClaimLibrary,
// PatientLibrary and their like. Look-ups first open a record in the shared store, and the show
// functions then display whatever record is open there, so the order matters. In the other
// direction, readHeader and readClaimTabs collect the boxes into EntryValues. The rest serves the
// steps around a save: restoring the screen after a failure, printing Claim Form 2, running the
// online member check and updating the admitting member type.
bool showPlaceName(const QString& zipCode, QLineEdit* place) {
    comp::ZipCodeStore& zips = ZipCodeLibrary();
    if (!zips.LoadZipCode(zipCode)) return false;
    place->setText(zips.ZipPlaceName());
    return true;
}

// An unknown code leaves the old place name standing, so a half-typed code does not blank it; only
// an empty code clears it.
void zipCodeChanged(QLineEdit* zipCode, QLineEdit* place) {
    showPlaceName(zipCode->text(), place);
    if (zipCode->text().isEmpty()) place->clear();
}

// Shows the member now open in the claim store, so OpenClaimMember must have succeeded first.
// Without `employerNumber` that box keeps its text, though the employer's name and address are
// still replaced.
void showMember(const MemberBoxes& b, bool employerNumber, bool placeFromZipCode) {
    comp::ClaimMemberRecord& member = ClaimLibrary().ClaimMember();
    b.number->setText(member.ClaimMemberNumber());
    b.member[0]->setText(member.ClaimMemberLastName());
    b.member[7]->setText(member.ClaimMemberFirstName());
    b.member[8]->setText(member.ClaimMemberMiddleName());
    b.member[1]->setText(member.ClaimMemberStreet());
    b.member[2]->setText(member.ClaimMemberBarangay());
    b.member[3]->setText(member.ClaimMemberZipCode());
    // Either the place is looked up from the zip code just set, where an unknown code leaves the
    // box as it was, or the province stored with the member is shown.
    if (placeFromZipCode)
        showPlaceName(b.member[3]->text(), b.member[4]);
    else
        b.member[4]->setText(member.ClaimMemberProvince());
    if (employerNumber) b.employerNumber->setText(member.ClaimMemberEmployer().ClaimEmployerNumber());
    b.member[5]->setText(member.ClaimMemberEmployer().ClaimEmployerName());
    b.member[6]->setText(member.ClaimMemberEmployer().ClaimEmployerAddress());
    entrysupport::setPicker(b.birthDate, QDateTime(member.ClaimMemberBirthDate(), QTime(0, 0)));
}

void showEmployer(const MemberBoxes& b) {
    const comp::ClaimEmployerRecord& employer = ClaimLibrary().ClaimMember().ClaimMemberEmployer();
    b.employerNumber->setText(employer.ClaimEmployerNumber());
    b.member[5]->setText(employer.ClaimEmployerName());
    b.member[6]->setText(employer.ClaimEmployerAddress());
}

// With `numbers` false the member and employer numbers stay as typed, and only the boxes they
// would have filled are emptied.
void clearMember(const MemberBoxes& b, bool numbers) {
    if (numbers) {
        b.number->clear();
        b.employerNumber->clear();
    }
    for (int i = 0; i <= 6; ++i) b.member[size_t(i)]->clear();
}

// Focus that comes back because the window was activated or a popup closed is no move by the user,
// so handlers can ignore it.
bool movesWithinScreen(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// Found, the focus goes on to the employer's number; not found, to the birth date, so that the
// member can be typed in. The focus moves only when `moveFocus` is set.
bool lookUpMember(const MemberBoxes& b, bool moveFocus, bool self) {
    // the number as typed: the store ignores the dashes
    if (ClaimLibrary().ClaimMember().OpenClaimMember(b.number->text())) {
        showMember(b, true, true);
        if (moveFocus) b.employerNumber->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (moveFocus) b.birthDate->setFocus(Qt::OtherFocusReason);
    // When the patient is the member, these boxes may hold the patient's own name and address, so
    // an unknown number must not wipe them.
    if (!self)
        for (int i = 0; i <= 4; ++i) b.member[size_t(i)]->clear();
    return false;
}

void searchMember(const MemberBoxes& b, int typeIndex) {
    // The list box counts from 0 and the type list from 1: index 2 reads Item(3). With nothing
    // selected (-1) the first type is used.
    const int code = MedicareTypeLibrary().MemberTypes().Item(typeIndex >= 0 ? typeIndex + 1 : 1).MemberTypeCode;
    const QString number = MemberListLibrary().SearchMember(QString(), QString::number(code));
    // No number means no member was picked; the boxes stay and the focus returns to the list
    // button.
    if (number.isEmpty()) {
        b.memberList->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ClaimLibrary().ClaimMember().OpenClaimMember(number)) showMember(b, true, true);
}

// An empty number changes nothing. A known one fills the employer and moves to the address; an
// unknown one empties the name and address and moves to the name, ready for typing.
void employerNumberEntered(const MemberBoxes& b) {
    const QString number = b.employerNumber->text();
    if (number.isEmpty()) return;
    // FindEmployer works on the employer of the open member, the same record showEmployer reads.
    if (ClaimLibrary().ClaimMember().ClaimMemberEmployer().FindEmployer(number)) {
        showEmployer(b);
        b.member[6]->setFocus(Qt::OtherFocusReason);
    } else {
        b.member[5]->clear();
        b.member[6]->clear();
        b.member[5]->setFocus(Qt::OtherFocusReason);
    }
}

void searchEmployer(const MemberBoxes& b) {
    const QString number = EmployerList().ShowList();
    if (number.isEmpty()) {
        b.employerList->setFocus(Qt::OtherFocusReason);
        return;
    }
    // If the picked number cannot be found, the employer boxes keep what they had.
    if (ClaimLibrary().ClaimMember().ClaimMemberEmployer().FindEmployer(number)) showEmployer(b);
}

// An unknown code opens the zip search. The focus goes on to the employer's number in either case,
// even when the search gives nothing.
void memberZipEntered(const MemberBoxes& b) {
    if (!showPlaceName(b.member[3]->text(), b.member[4])) searchMemberZip(b);
    b.employerNumber->setFocus(Qt::OtherFocusReason);
}

void searchMemberZip(const MemberBoxes& b) {
    const QString zip = ZipSearchLibrary().SearchZipCode(QString());
    if (zip.isEmpty()) return;
    b.member[3]->setText(zip);
    showPlaceName(zip, b.member[4]);
}

// Each pair is a member box and the patient box it copies from: {0, 2} puts the patient's last
// name into the member's. Boxes 5 and 6 belong to the employer and are absent. A member box that
// already holds text is kept.
void copyPatientIntoMember(const MemberBoxes& b, const std::array<QLineEdit*, 10>& patient) {
    const std::pair<int, int> copies[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {8, 9}};
    for (const auto& [member, from] : copies)
        if (b.member[size_t(member)]->text().isEmpty())
            b.member[size_t(member)]->setText(patient[size_t(from)]->text());
}

// ---------------------------------------------------------------- the patient header

namespace {

// The order is that of the case option buttons, so a code's position is its button: "C" is 2. It
// must agree with the list in caseCode, or a claim would be shown with one case and saved with
// another.
const QStringList kCaseCodes = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"), QStringLiteral("D")};

}  // namespace

// With neither option chosen the answer is "M".
QString sexCode(const HeaderBoxes& h) { return h.female->isChecked() ? QStringLiteral("F") : QStringLiteral("M"); }
// The codes follow the order of the buttons; the first, Self, has the empty code.
QString relationshipCode(const HeaderBoxes& h) { return entrysupport::optionCode(h.relationship, {"", "S", "C", "P"}); }
QString conditionCode(const HeaderBoxes& h) { return entrysupport::optionCode(h.condition, {"D", "E"}); }
QString caseCode(const HeaderBoxes& h) { return entrysupport::optionCode(h.caseType, {"O", "I", "C", "D"}); }
bool ptbChosen(const HeaderBoxes& h) { return h.ptbYes->isChecked() && !h.ptbNo->isChecked(); }

QString relationshipName(const QString& code) {
    if (code == QLatin1String("S")) return QStringLiteral("Spouse");
    if (code == QLatin1String("C")) return QStringLiteral("Child");
    if (code == QLatin1String("P")) return QStringLiteral("Parent");
    return {};
}

// "O" becomes "A" and "I" becomes "B", while "C" and "D" stand for themselves. Any other code
// gives an empty text.
QString caseLetter(const QString& code) {
    if (code == QLatin1String("O")) return QStringLiteral("A");
    if (code == QLatin1String("I")) return QStringLiteral("B");
    if (code == QLatin1String("C") || code == QLatin1String("D")) return code;
    return {};
}

namespace {
/// The header's patient boxes 0 to 9.
PatientTexts patientTexts(const HeaderBoxes& h) {
    PatientTexts p;
    std::copy_n(h.patient.begin(), p.size(), p.begin());
    return p;
}
}  // namespace

// Fills the header part of `v`. Give it a fresh `v`: the member type names are appended, so a
// second reading into the same object would list them twice.
void readHeader(const HeaderBoxes& h, const MemberBoxes& m, entry::EntryValues& v) {
    readPatientAndMember(patientTexts(h), m, v);
    // Null on screens without a PIN box; `patientPin` then keeps its value.
    if (h.patient[10]) v.patientPin = h.patient[10]->text();
    // The stay's date and time sit in separate pickers: only the date of one and the time of the
    // other count. The discharge is kept as two values.
    v.admitted = QDateTime(h.admitted->date(), h.admittedTime->time());
    v.dischargeDate = h.discharged->date();
    v.dischargeTime = h.dischargedTime->time();
    v.sex = sexCode(h);
    v.relationship = relationshipCode(h);
    v.condition = conditionCode(h);
    v.caseCode = caseCode(h);
    v.ptb = ptbChosen(h);
    v.confinementDays = h.days->text();

    v.memberTypeIndex = h.memberType->currentIndex();
    for (int i = 0; i < h.memberType->count(); ++i) v.memberTypeNames << h.memberType->itemText(i);
    // Only the claim screens supply these boxes; elsewhere they are null and the admitting type is
    // left alone.
    if (h.admittingCode) {
        v.admittingTypeCode = h.admittingCode->text();
        v.admittingTypeDescription = h.admittingDescription->text();
    }
    v.transmittalOption = entrysupport::optionCode(h.transmittal, {"E", "P"});
}

// One of the two pointers is set, depending on whether the screen's box has one line or several; a
// null `line_` means the several-line box.
QString TextBox::text() const { return line_ ? line_->text() : lines_->toPlainText(); }

void TextBox::setText(const QString& text) const {
    if (line_)
        line_->setText(text);
    else
        lines_->setPlainText(text);
}

void readClaimTabs(TextBox admittingDiagnosis, const GridEntry* diagnoses, const GridEntry* charges,
                   const GridEntry* doctors, entry::EntryValues& v) {
    v.admittingDiagnosis = admittingDiagnosis.text();
    // Row 0 is not data, yet RowCount includes it: a count of 4 means rows 1 to 3. Blank rows are
    // added as well, so whoever uses `v.diagnoses` must expect empty entries.
    for (int r = 1; r < diagnoses->RowCount(); ++r) {
        entry::DiagnosisRow d;
        d.diagnosis = diagnoses->CellText(r, 1);
        d.icdCode = diagnoses->CellText(r, 2);
        v.diagnoses << d;
    }
    using entrysupport::cellValue;
    // The charges grid has a fixed layout: rows 1 to 5 go to places 0 to 4, three amounts each.
    // The grid must have these rows.
    for (int r = 1; r <= 5; ++r)
        v.charges[size_t(r - 1)] = {cellValue(charges->CellText(r, 1)), cellValue(charges->CellText(r, 2)),
                                    cellValue(charges->CellText(r, 3))};
    for (int r = 1; r < doctors->RowCount(); ++r) v.fixedDoctors << entrygrids::gridDoctor(doctors, r);
}

// Returns the patient library's own record, or null when the key is not found. The caller must not
// delete it, and should read it before opening another patient through the library.
comp::PatientRecord* openPatientRecord(const QString& key, bool inPatient) {
    if (inPatient) {
        comp::Admission& adm = PatientLibrary().clsAdmission();
        adm.OpenAdmission(key);
        return adm.Found ? &adm : nullptr;
    }
    if (PatientLibrary().clsOutPatient().OpenOutPatient(key)) return &PatientLibrary().clsOutPatient();
    return nullptr;
}

void showAdmission(const HeaderBoxes& h, const comp::PatientRecord& record) {
    h.patient[0]->setText(record.IDNumber);
    h.patient[1]->setText(record.HospitalNumber);
    // Both pickers get the same value, since one is read for its date and the other for its time.
    entrysupport::setPicker(h.admitted, record.AdmissionDate);
    entrysupport::setPicker(h.admittedTime, record.AdmissionDate);
}

// Fills the header from a patient record for a claim not yet stored. Any sex but "F" is shown as
// male, and no relationship stays chosen.
void showPatient(const HeaderBoxes& h, const comp::PatientRecord& record, bool inPatient) {
    showPatient(patientTexts(h), record);
    ui::kit::setOption(record.Patient.Sex == QLatin1String("F") ? h.female : h.male, true);
    for (QRadioButton* b : h.relationship) ui::kit::setOption(b, false);
    if (inPatient) {
        // The condition comes from the library's open admission, not from `record`, so for an
        // in-patient the admission must have been opened first. "4" selects the second option, the
        // one conditionCode reads as "E".
        ui::kit::setOption(
            PatientLibrary().clsAdmission().Condition == QLatin1String("4") ? h.condition[1] : h.condition[0], true);
    } else {
        // A visit has no condition to choose: the frame is locked on the first option until
        // showStoredHeader enables it again.
        h.conditionFrame->setEnabled(false);
        ui::kit::setOption(h.condition[0], true);
    }
}

void showStoredPatient(const HeaderBoxes& h) { showStoredPatient(patientTexts(h), ClaimLibrary()); }

// Shows the number and stay of the stored claim. Visits are handed to showStoredVisitStay; for an
// admission the discharge is worked out from the claim, the hospital's record and the current
// time, which the caller supplies through `now`.
void showStoredAdmission(const HeaderBoxes& h, const QString& key, bool inPatient, bool storedDischargeWins,
                         bool storedDischargeTime, const std::function<QDateTime()>& now) {
    using entrysupport::setPicker;
    const comp::ClaimStore& store = ClaimLibrary();
    h.patient[0]->setText(store.ClaimIDNum());
    h.patient[1]->setText(store.ClaimHospitalNumber());
    setPicker(h.admitted, store.ClaimAdmissionDateTime());
    if (!inPatient) {
        showStoredVisitStay(h, key, storedDischargeTime);
        return;
    }
    // `storedDischargeWins` is passed on to settle which discharge counts. The single result goes
    // to both pickers, so date and time cannot come from different sources.
    const QDateTime shown =
        entrysupport::shownStoredDischarge(store.ClaimDischargeDateTime(), mdlMembers::GetDcrDate(key),
                                           store.ClaimAdmissionDateTime(), storedDischargeWins, now());
    setPicker(h.discharged, shown);
    setPicker(h.dischargedTime, shown);
    setPicker(h.admittedTime, store.ClaimAdmissionDateTime());
}

void showStoredVisitStay(const HeaderBoxes& h, const QString& key, bool storedDischargeTime) {
    using entrysupport::setPicker;
    const comp::ClaimStore& store = ClaimLibrary();
    const QDateTime admitted = store.ClaimAdmissionDateTime();
    setPicker(h.admittedTime, admitted);
    // A stored time that reads 12:00:00 is not taken as it is: the visit's own admission time
    // replaces it in the time picker.
    if (dates::timeText(admitted) == QLatin1String("12:00:00"))
        entrysupport::setPickerTime(h.admittedTime, mdlMembers::GetAdmissionTime(key));
    const QString discharged = store.ClaimDischargeDateTime();
    const QDateTime dischargedValue = dates::parse(discharged);
    // Both tests are needed: the text for "no date" and a text that cannot be parsed each mean no
    // usable discharge. The date picker then shows the admission's date and the time picker is
    // left alone.
    if (discharged != dates::emptyDateText() && dischargedValue.isValid()) {
        setPicker(h.discharged, dischargedValue);
        // The claim can supply its discharge time separately; otherwise the time within the
        // discharge value is shown.
        if (storedDischargeTime)
            entrysupport::setPickerTime(h.dischargedTime, store.ClaimDischargeTime());
        else
            setPicker(h.dischargedTime, dischargedValue);
    } else {
        setPicker(h.discharged, admitted);
    }
}

void showStoredHeader(const HeaderBoxes& h, bool inPatient) {
    using ui::kit::setOption;
    comp::ClaimStore& store = ClaimLibrary();
    showStoredPatient(patientTexts(h), store);
    // Type codes count from 1 and the list box from 0: code 3 selects index 2. A code of 0 selects
    // the first entry, as code 1 does.
    const int type = int(fmt::leadingNumber(store.ClaimMember().ClaimMemberTypeCode()));
    entrysupport::selectIndex(h.memberType, type == 0 ? 0 : type - 1);
    setOption(store.ClaimSex() == QLatin1String("F") ? h.female : h.male, true);
    // The position in the list is the button's: an empty code gives 0, Self, and "C" gives 2. An
    // unknown code gives -1 and leaves the choice unchanged.
    const int rel = QStringList{QString(), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")}.indexOf(
        store.ClaimRelationship());
    if (rel >= 0) setOption(h.relationship[size_t(rel)], true);
    // Undoes the lock showPatient puts on the frame for visits, as a stored claim has a condition
    // of its own.
    if (!inPatient) h.conditionFrame->setEnabled(true);
    setOption(store.ClaimExpired() ? h.condition[1] : h.condition[0], true);
    const int caseIndex = kCaseCodes.indexOf(store.ClaimCaseCode());
    if (caseIndex >= 0) setOption(h.caseType[size_t(caseIndex)], true);
    setOption(store.ClaimPTBFlag() != 0 ? h.ptbYes : h.ptbNo, true);
    // showStoredPatient does not fill box 7, so the age is set here.
    h.patient[7]->setText(store.ClaimAge());
}

// An empty number is never looked up. Here the place shown is the province stored with the member,
// not the zip code's.
void showClaimMember(const MemberBoxes& b, const QString& number, bool employerNumber, bool clearNumbers) {
    if (!number.isEmpty() && ClaimLibrary().ClaimMember().OpenClaimMember(number))
        showMember(b, employerNumber, false);
    else
        clearMember(b, clearNumbers);
}

// Shows the stored diagnoses, with `history` as the caller's way to fill in earlier ones. Rows
// beyond the stored list are not cleared here.
void showStoredDiagnoses(TextBox admittingDiagnosis, GridEntry* diagnoses, const QString& key, bool inPatient,
                         bool historyFirst, const std::function<void()>& history) {
    comp::ClaimStore& store = ClaimLibrary();
    admittingDiagnosis.setText(store.ClaimDiagnoses().ClaimAdmittingDiagnosis());
    // A claim stored without an admitting diagnosis takes the one from the hospital's admission;
    // visits have no such fallback.
    if (inPatient && admittingDiagnosis.text().trimmed().isEmpty())
        admittingDiagnosis.setText(mdlMembers::GetAdmittingDiagnosis(key));
    // Runs before the stored rows are written, so that those overwrite the history wherever both
    // fill a row.
    if (inPatient && historyFirst) history();
    const comp::ClaimDiagnosisList& list = store.ClaimDiagnoses().ClaimDiagnosisList();
    if (!inPatient && list.Count() == 0) {
        history();
        return;
    }
    // A visit shows at most five diagnoses: of eight stored, the first five. An admission shows
    // them all.
    const int shown = inPatient ? list.Count() : std::min(list.Count(), 5);
    for (int k = 1; k <= shown; ++k) {
        // Row 0 is taken, so row k needs k + 1 rows: writing row 4 into a grid of 4 rows first
        // grows it to 5.
        if (k >= diagnoses->RowCount()) diagnoses->setRowCount(k + 1);
        diagnoses->setCellText(k, 1, list.Item(k).DiagnosisText());
        diagnoses->setCellText(k, 2, list.Item(k).DiagnosisCode());
    }
}

void showRvsInfo(QLineEdit* illnessCode, QLineEdit* rvs, const QString& key, bool found) {
    // The pair holds the illness code, then the RVS. No result leaves both boxes alone, and the
    // illness code is written only when `found` is true.
    const std::optional<std::pair<QString, QString>> info = entrysupport::rvsInfo(key, found);
    if (!info) return;
    rvs->setText(info->second.trimmed());
    if (found) illnessCode->setText(info->first);
}

void showComputedCase(const HeaderBoxes& h, const QString& caseType, const QString& ptbFlag) {
    const int caseIndex = kCaseCodes.indexOf(caseType);
    if (caseIndex >= 0) ui::kit::setOption(h.caseType[size_t(caseIndex)], true);
    // the stored "N" selects "Yes"
    ui::kit::setOption(ptbFlag == QLatin1String("N") ? h.ptbYes : h.ptbNo, true);
}

void showStoredRelationship(const HeaderBoxes& h, const QString& key) {
    // A successful load leaves the code in the global `g().Relationship`, which is read next; a
    // failed one keeps the chosen option.
    if (!mdlMembers::LoadMedRelationship(key)) return;
    const int rel =
        QStringList{QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("P")}.indexOf(g().Relationship);
    ui::kit::setOption(h.relationship[size_t(rel + 1)], true);  // any other code, the empty one included, is Self
}

void fillMemberTypes(QComboBox* memberType) {
    {
        // Signals stay blocked in this block, so change handlers do not run on a half-filled list.
        const comp::MemberTypeList types = MedicareTypeLibrary().MemberTypes();
        const QSignalBlocker block(memberType);
        memberType->clear();
        for (int n = 1; n <= types.Count(); ++n) memberType->addItem(types.Item(n).TypeName);
        // Adding to an empty list box selects its first entry by itself. Going back to -1 makes
        // the later selection of 0 a real change, so its signal is sent once, after the blocker is
        // gone.
        memberType->setCurrentIndex(-1);
    }
    memberType->setCurrentIndex(0);
}

// The third option's caption depends on the member type: "Self Employed" for SSS, "Indigent" for
// GSIS. For any other type the frame is hidden again.
void showTransmittalFrame(const HeaderBoxes& h, const QString& caption, const QString& memberType) {
    h.transmittalFrame->show();
    h.transmittalFrame->setTitle(caption + QStringLiteral(" - Transmittal Category"));
    if (memberType == QLatin1String("SSS"))
        h.transmittal[2]->setText(QStringLiteral("Self Employed"));
    else if (memberType == QLatin1String("GSIS"))
        h.transmittal[2]->setText(QStringLiteral("Indigent"));
    else
        h.transmittalFrame->hide();
}

void loadTransmittalCategory(const HeaderBoxes& h, const QString& key) {
    const std::optional<QString> type = entrysupport::transmittalType(key);
    if (!type) return;
    // "S" and "I" share the third button, whose caption showTransmittalFrame sets by member type.
    // Without a stored category, or with another code, the choice stays.
    if (*type == QLatin1String("E"))
        ui::kit::setOption(h.transmittal[0], true);
    else if (*type == QLatin1String("P"))
        ui::kit::setOption(h.transmittal[1], true);
    else if (*type == QLatin1String("S") || *type == QLatin1String("I"))
        ui::kit::setOption(h.transmittal[2], true);
}

// Returns false, with the frame and caption in red, when the days are empty or only spaces;
// otherwise it removes the red. It checks for presence alone, not that the text is a number.
bool markConfinementDays(QLineEdit* days, QGroupBox* frame, QLabel* caption) {
    QString text = days->text();
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    if (text.isEmpty()) {
        const QString red = QStringLiteral("color: rgb(255, 0, 0)");
        frame->setStyleSheet(QStringLiteral("QGroupBox { ") + red + QStringLiteral(" }"));
        caption->setStyleSheet(red);
        return false;
    }
    frame->setStyleSheet(QString());
    caption->setStyleSheet(QString());
    return true;
}

void focusTabField(bool& skipOnce, int tab, QLineEdit* memberNumber, QWidget* admittingDiagnosis, GridEntry* charges,
                   GridEntry* doctors) {
    // The flag swallows a single tab change, for a caller that has already placed the focus
    // itself, and is then reset.
    if (skipOnce) {
        skipOnce = false;
        return;
    }
    switch (tab) {
        case 0:
            if (memberNumber->isEnabled()) memberNumber->setFocus(Qt::TabFocusReason);
            break;
        case 1:
            if (admittingDiagnosis->isEnabled()) admittingDiagnosis->setFocus(Qt::TabFocusReason);
            break;
        case 2:
            if (charges->CanFocus()) charges->SetFocus();
            break;
        case 3:
            if (doctors->CanFocus()) doctors->SetFocus();
            break;
        default:
            break;
    }
}

void admittingDiagnosisEntered(GridEntry* diagnoses) { diagnoses->SetFocus(); }

// ---------------------------------------------------------------- after a save

void showNotices(const entry::EntryForm& form) {
    for (const entry::Notice& n : form.notices()) ui::msg(n.text, ui::Icon::Critical, n.title);
}

// Puts the screen back after a save that did not go through: the store is told its save was rolled
// back, if it had got that far, and the member type selection returns.
void restoreAfterFailedSave(QComboBox* memberType, int typeIndex, bool storeSaved) {
    if (storeSaved) try {
            // An exception here is swallowed so that the selection below is still restored and the
            // error that stopped the save remains the one reported.
            ClaimLibrary().SaveRolledBack();
        } catch (const std::exception&) {
            // the next save hands everything over again
        }
    // Without the blocker, restoring the selection would run the change handler as if the user had
    // picked a type.
    const QSignalBlocker block(memberType);
    memberType->setCurrentIndex(typeIndex);
}

// ---------------------------------------------------------------- Claim Form 2

void printClaimForm2(const PrintBoxes& b, const entry::EntryOptions& options, const QString& key) {
    core::ClaimForm2Values& form = core::claimForm2Values();
    form.PayToText =
        b.payToDoctor->isChecked() ? QStringLiteral("Pay to the Doctor") : QStringLiteral("Pay to the Chief");
    form.PayServiceText = b.pay->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service");
    b.status->setText(QStringLiteral("Generating Form II..."));
    core::setPrintTrackingNumberForm2(b.trackingNumber->isChecked());
    form.IsPrePrinted = b.prePrinted->isChecked();
    // -1 stands for no variant chosen. Should several be checked, the last one counts.
    int variant = -1;
    for (int i = 0; i < 3; ++i)
        if (b.variants[size_t(i)]->isChecked()) variant = i;
    const int layout =
        entry::form2Layout(options, form.IsPrePrinted, variant, b.maternity->isChecked(), form.IsMaternityPackage);
    const core::ClaimForm2Printing& printing = core::claimForm2Printing();
    // the print goes on to Parts III and IV of the claim when the hospital asks for them
    if (printing.PrintClaimForm2) printing.PrintClaimForm2(key, layout, b.hideDoctor->isChecked());
    // Reached only when printing did not throw; after a failure the frame stays open for another
    // try.
    b.status->clear();
    b.frame->hide();
}

void printFailed(const entry::EntryForm& form, bool saved, QComboBox* memberType, int typeIndex,
                 const std::exception& e) {
    // When the save itself succeeded and only the print failed, the screen must keep its saved
    // state, so just the error is shown.
    if (!saved) {
        showNotices(form);
        restoreAfterFailedSave(memberType, typeIndex, form.storeSaved());
    }
    // the error's text, OK, no title, no icon; the status caption stays as the failure left it
    ui::msg(errorText(e), ui::Icon::None, QString());
}

// ---------------------------------------------------------------- the online member check

bool checkMemberOnline(const MemberCheckBoxes& b, const QString& key, const QString& memberNumber, Money totalCharges,
                       Money claimAmount, QString& pending, bool emptyAnswerStored) {
    const auto restore = [&b] {
        b.wait->hide();
        b.check->setEnabled(true);
    };
    // Takes the reason by value because it may add the full stop: "no tracking number came back"
    // gains one, a reason that already ends in one does not. The controls are restored before the
    // message opens, so the wait sign is gone by then.
    const auto nothingStored = [&restore](QString why) {
        restore();
        if (!why.endsWith(QLatin1Char('.'))) why += QLatin1Char('.');
        ui::msg(QStringLiteral("The online member check did not give a tracking number: ") + why +
                    QStringLiteral("\nNothing was stored; you can run the check again."),
                ui::Icon::Information, QStringLiteral("MESSAGE"));
    };
    b.wait->show();
    // Keeps a second check from starting while this one runs; `restore` enables the button again.
    b.check->setEnabled(false);
    entry::MemberCheckOutcome outcome;
    try {
        // Lives only inside the `try`, so the busy state has ended before an error message is
        // shown.
        ui::Busy busy;
        outcome = entry::checkMemberOnline(key, memberNumber, totalCharges, claimAmount, emptyAnswerStored);
    } catch (const std::exception& e) {
        nothingStored(errorText(e));
        return false;
    }
    // An empty number is a failure unless the service answered with one and the caller accepts
    // that, which `answeredEmpty` reports.
    if (outcome.trackingNumber.isEmpty() && !outcome.answeredEmpty) {
        nothingStored(outcome.reason);
        return false;
    }
    // A number already written to the claim needs no further keeping. If no claim row took it,
    // because the claim is not saved yet, it waits in `pending` for the next save.
    pending = outcome.stored ? QString() : outcome.trackingNumber;
    b.check->hide();
    b.print->show();
    restore();
    return true;
}

// ---------------------------------------------------------------- the admitting member type

void loadAdmittingType(const HeaderBoxes& h, const QString& key) {
    const auto [code, description] = entrysupport::admittingType(key);
    h.admittingCode->setText(code);
    h.admittingDescription->setText(description);
}

bool pickAdmittingType(const HeaderBoxes& h) {
    ui::screens().open(QStringLiteral("frmMedType"));
    // The picked type is read from the dialog's properties after it was opened. A blank code means
    // none was picked, and the boxes keep their text.
    const QString code = ui::screens().property("frmMedType", "PHICCode").toString();
    if (code.trimmed().isEmpty()) return false;
    h.admittingCode->setText(code);
    h.admittingDescription->setText(ui::screens().property("frmMedType", "PHICDescription").toString());
    return true;
}

// Writes the code trimmed and in capitals, so " ab " is stored as "AB". It returns true only when
// the update and, where asked for, the log entry went through.
bool updateAdmittingTypeCommand(const HeaderBoxes& h, const QString& key, const AdmittingTypeRules& rules) {
    const QString code = h.admittingCode->text().trimmed().toUpper();
    try {
        if (!rules.requireAdmission) {
            entrysupport::setAdmittingType(key, code);
        } else if (!entrysupport::updateAdmittingType(key, code)) {
            // "updated" only when there is an admission or visit to update
            ui::msg(QStringLiteral("No admission or visit %1 was found: the member type was not updated.").arg(key),
                    ui::Icon::Information, QStringLiteral("MESSAGE"));
            return false;
        }
        // Comes after the update, so the early return above leaves no log entry for a change that
        // was not made.
        if (rules.auditTrail)
            modLookup::InsertUserLog(
                CurrentUser().EmployeeCode(),
                QStringLiteral("Data Entry: Update ") + key + QStringLiteral(" MedicareType to ") + code, key);
    } catch (const std::exception& ex) {
        ui::showError(ex);
        return false;
    }
    ui::msg(QStringLiteral("Membership updated."), ui::Icon::Information, QStringLiteral("MESSAGE"));
    // Reads the type back, so the boxes show what is stored and not what was typed.
    loadAdmittingType(h, key);
    return true;
}

// Fills the name and address only; the numbers (boxes 0 and 1) and the age (7) are the caller's to
// set.
void showPatient(const PatientTexts& p, const comp::PatientRecord& record) {
    p[2]->setText(record.Patient.LastName);
    p[8]->setText(record.Patient.FirstName);
    p[9]->setText(record.Patient.MiddleName);
    p[3]->setText(record.Patient.Address.HouseStreet);
    p[4]->setText(record.Patient.Address.Barangay);
    p[5]->setText(record.Patient.Address.ZipCode);
    p[6]->setText(record.Patient.Address.Province);
}

void showStoredPatient(const PatientTexts& p, const comp::ClaimStore& store) {
    p[2]->setText(store.ClaimLastName());
    p[8]->setText(store.ClaimFirstName());
    p[9]->setText(store.ClaimMiddleName());
    p[3]->setText(store.ClaimStreet());
    p[4]->setText(store.ClaimBarangay());
    p[5]->setText(store.ClaimZipCode());
    p[6]->setText(store.ClaimProvince());
}

// The box positions must match those that showPatient, showStoredPatient and showMember fill; a
// change in one place only would save values under the wrong field. The patient's place, box 6, is
// not read.
void readPatientAndMember(const PatientTexts& p, const MemberBoxes& m, entry::EntryValues& v) {
    v.admissionNumber = p[0]->text();
    v.hospitalNumber = p[1]->text();
    v.lastName = p[2]->text();
    v.firstName = p[8]->text();
    v.middleName = p[9]->text();
    v.street = p[3]->text();
    v.barangay = p[4]->text();
    v.zipCode = p[5]->text();
    v.age = p[7]->text();
    v.memberNumber = m.number->text();
    v.memberLastName = m.member[0]->text();
    v.memberFirstName = m.member[7]->text();
    v.memberMiddleName = m.member[8]->text();
    v.memberStreet = m.member[1]->text();
    v.memberBarangay = m.member[2]->text();
    v.memberZipCode = m.member[3]->text();
    v.memberPlace = m.member[4]->text();
    v.memberBirthDate = entrysupport::pickerDate(m.birthDate);
    v.employerNumber = m.employerNumber->text();
    v.employerName = m.member[5]->text();
    v.employerAddress = m.member[6]->text();
}

// ---------------------------------------------------------------- the patient's zip code, the focus flags

void searchPatientZip(QLineEdit* zipCode, QLineEdit* place, const std::function<void()>& tab) {
    // The search starts from what was typed, unlike the member's, which starts empty.
    const QString zip = ZipSearchLibrary().SearchZipCode(zipCode->text().trimmed());
    if (zip.isEmpty()) return;
    zipCode->setText(zip);
    // The focus moves on only when the picked code has a place name.
    if (showPlaceName(zip, place)) tab();
}

void patientZipEntered(QLineEdit* zipCode, QLineEdit* place, const std::function<void()>& tab) {
    if (showPlaceName(zipCode->text(), place))
        tab();
    else
        searchPatientZip(zipCode, place, tab);
}

void showMemberNumberCaption(QLabel* caption, const QString& memberType) {
    caption->setText(memberType + QStringLiteral(" #"));
}

// Returns true when it has sent the focus elsewhere, so the caller can treat the event as handled.
// The flags belong to the screen and are changed here.
bool redirectEmployerFocus(const MemberBoxes& b, const QObject* watched, bool& toEmployerNumber, bool& toEmployerName,
                           bool numberOnce) {
    if (watched == b.employerList && toEmployerNumber) {
        // With `numberOnce` the redirect works a single time; without it the flag stays set and
        // each later focus on the list button is sent back too.
        if (numberOnce) toEmployerNumber = false;
        b.employerNumber->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == b.member[6]) {
        const bool redirect = toEmployerName;
        // Cleared even when it was not set, so this redirect happens once at most.
        toEmployerName = false;
        if (redirect) {
            b.member[5]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace entryfields

namespace entry {

// Asks the online service for a tracking number and stores it on the claim at once if the claim
// exists. The screen's function of the same name calls this one and handles the messages and
// buttons.
MemberCheckOutcome checkMemberOnline(const QString& key, const QString& memberNumber, Money totalCharges,
                                     Money claimAmount, bool emptyAnswerStored) {
    comp::MemberCheckRequest request;
    request.setMemberNumber(memberNumber);
    request.MemberCheckTotalCharges = totalCharges;
    request.MemberCheckClaimAmount = claimAmount;
    request.MemberCheckOption = 1;
    request.MemberCheckHospitalCode = g().HospitalCode;
    request.MemberCheckHospitalName = ClaimLibrary().ClaimHospitalInfo().HospitalInfoName();
    request.MemberCheckClaimKey = key;
    const comp::MemberCheckAnswer answer = MemberCheckLibrary().MemberCheckTrackingNumber(request);
    // No answer at all counts as an empty number, as does an answer of blanks.
    const QString number = answer ? answer.storedNumber().trimmed() : QString();
    // Only a real answer without a number may be stored as empty; a failed request has `answered`
    // false and goes on to the reason below.
    if (answer.answered && number.isEmpty() && emptyAnswerStored) {
        // an answer without digits: the empty number where the claim holds none
        const int updated =
            database::claims::setEmptyTrackingNumber(db::shared(), key, QStringLiteral("entry.checkMemberOnline"));
        return {{}, updated > 0, {}, true};
    }
    if (number.isEmpty())
        return {{}, false, answer.reason.isEmpty() ? QStringLiteral("no tracking number came back") : answer.reason};
    // The number of rows changed tells whether the claim is there: 0 gives `stored` false, and the
    // caller then keeps the number for the save.
    const int updated =
        database::claims::setTrackingNumber(db::shared(), key, number, QStringLiteral("entry.checkMemberOnline"));
    return {number, updated > 0, {}};
}

}  // namespace entry
