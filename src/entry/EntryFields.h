// The member, employer and zip-code look-ups every entry screen shares: the boxes filled from the
// claim store's member and employer records, the zip codes' place names, the searches by list. Each
// screen hands its boxes over and keeps its own focus flags (docs/entry.md, "The shared grids and rules").
#pragma once

#include <QString>

#include <array>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;

namespace comp {
class ClaimStore;
class PatientRecord;
}  // namespace comp
namespace entry {
struct EntryValues;
}

namespace entryfields {

/// The member and employer boxes of an entry screen.
struct MemberBoxes {
    QLineEdit* number = nullptr;
    std::array<QLineEdit*, 9> member{};  // 0 last name, 1 street, 2 barangay, 3 zip code, 4 place, 5 employer's
                                         // name, 6 employer's address, 7 first name, 8 middle name
    QLineEdit* employerNumber = nullptr;
    QDateTimeEdit* birthDate = nullptr;
    QPushButton* memberList = nullptr;
    QPushButton* employerList = nullptr;
};

/// The place name of a zip code into `place` when the zip code is known; true then.
bool showPlaceName(const QString& zipCode, QLineEdit* place);
/// A changed zip code names its place; an empty one empties it; an unknown one leaves it.
void zipCodeChanged(QLineEdit* zipCode, QLineEdit* place);
/// The boxes from the claim store's member (the one a look-up found): the place name the member
/// file's province, or with `placeFromZipCode` the zip code's (left as it is when unknown); with
/// `employerNumber` the employer's number too.
void showMember(const MemberBoxes& b, bool employerNumber, bool placeFromZipCode);
/// The employer boxes from the claim store's employer.
void showEmployer(const MemberBoxes& b);
/// Empties the member's name and address and the employer (boxes 0 to 6); with `numbers` the member
/// and employer numbers too.
void clearMember(const MemberBoxes& b, bool numbers);

/// The member by the number typed: found, its boxes filled (the place from the zip code) and with
/// `moveFocus` the focus on the employer number; not found, with `moveFocus` the focus on the birth
/// date, and unless the patient is the member (`self`) the name and address emptied. True when found
/// (the caller then sets its employer-number flag when the focus moved).
bool lookUpMember(const MemberBoxes& b, bool moveFocus, bool self);
/// The member search on the member type of list entry `typeIndex` (the first type when none); a pick
/// fills the boxes without moving the focus; a cancel gives the focus back to the button.
void searchMember(const MemberBoxes& b, int typeIndex);
/// Enter in the employer number: with a number, the employer (found: its boxes, the focus on the
/// address; not found: name and address emptied, the focus on the name). The caller sets its flag.
void employerNumberEntered(const MemberBoxes& b);
/// The employer list: a pick fills the employer boxes; a cancel gives the focus back to the button.
void searchEmployer(const MemberBoxes& b);
/// Enter in the member's zip code: its place, else the zip search; then the focus on the employer
/// number (the caller sets its flag).
void memberZipEntered(const MemberBoxes& b);
/// The member's zip search (it starts empty): a pick sets the zip code and its place.
void searchMemberZip(const MemberBoxes& b);

/// The patient frame's text boxes of an entry screen (txtPatInfo(0) to (9)): 0 admission number,
/// 1 hospital number, 2 last name, 3 street, 4 barangay, 5 zip code, 6 place, 7 age, 8 first name,
/// 9 middle name.
using PatientTexts = std::array<QLineEdit*, 10>;
/// The patient's names and address (boxes 2 to 6, 8 and 9) from an admission or visit.
void showPatient(const PatientTexts& p, const comp::PatientRecord& record);
/// The patient's names and address (boxes 2 to 6, 8 and 9) from the claim store's current claim.
void showStoredPatient(const PatientTexts& p, const comp::ClaimStore& store);
/// The patient's and the member's boxes into the values a save reads: the numbers, names and address
/// of both, the age, the member's birth date (none for the empty date) and the employer.
void readPatientAndMember(const PatientTexts& p, const MemberBoxes& m, entry::EntryValues& v);

}  // namespace entryfields
