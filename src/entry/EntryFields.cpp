// The member, employer and zip-code look-ups every entry screen shares.
#include "EntryFields.h"

#include "ClaimStore.h"
#include "Components.h"
#include "EmployerStore.h"
#include "EntryForm.h"
#include "EntrySupport.h"
#include "MemberListSearch.h"
#include "MemberTypeStore.h"
#include "PatientStore.h"
#include "ZipCodeStore.h"
#include "ZipSearch.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

namespace entryfields {

bool showPlaceName(const QString& zipCode, QLineEdit* place) {
    comp::ZipCodeStore& zips = ZipCodeLibrary();
    if (!zips.LoadZipCode(zipCode)) return false;
    place->setText(zips.ZipPlaceName());
    return true;
}

void zipCodeChanged(QLineEdit* zipCode, QLineEdit* place) {
    showPlaceName(zipCode->text(), place);
    if (zipCode->text().isEmpty()) place->clear();
}

void showMember(const MemberBoxes& b, bool employerNumber, bool placeFromZipCode) {
    comp::ClaimMemberRecord& member = ClaimLibrary().ClaimMember();
    b.number->setText(member.ClaimMemberNumber());
    b.member[0]->setText(member.ClaimMemberLastName());
    b.member[7]->setText(member.ClaimMemberFirstName());
    b.member[8]->setText(member.ClaimMemberMiddleName());
    b.member[1]->setText(member.ClaimMemberStreet());
    b.member[2]->setText(member.ClaimMemberBarangay());
    b.member[3]->setText(member.ClaimMemberZipCode());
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

void clearMember(const MemberBoxes& b, bool numbers) {
    if (numbers) {
        b.number->clear();
        b.employerNumber->clear();
    }
    for (int i = 0; i <= 6; ++i) b.member[size_t(i)]->clear();
}

bool lookUpMember(const MemberBoxes& b, bool moveFocus, bool self) {
    // the number as typed: the store ignores the dashes
    if (ClaimLibrary().ClaimMember().OpenClaimMember(b.number->text())) {
        showMember(b, true, true);
        if (moveFocus) b.employerNumber->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (moveFocus) b.birthDate->setFocus(Qt::OtherFocusReason);
    if (!self)
        for (int i = 0; i <= 4; ++i) b.member[size_t(i)]->clear();
    return false;
}

void searchMember(const MemberBoxes& b, int typeIndex) {
    const int code = MedicareTypeLibrary().MemberTypes().Item(typeIndex >= 0 ? typeIndex + 1 : 1).MemberTypeCode;
    const QString number = MemberListLibrary().SearchMember(QString(), QString::number(code));
    if (number.isEmpty()) {
        b.memberList->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ClaimLibrary().ClaimMember().OpenClaimMember(number)) showMember(b, true, true);
}

void employerNumberEntered(const MemberBoxes& b) {
    const QString number = b.employerNumber->text();
    if (number.isEmpty()) return;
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
    if (ClaimLibrary().ClaimMember().ClaimMemberEmployer().FindEmployer(number)) showEmployer(b);
}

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
    const QDate born = m.birthDate->date();
    v.memberBirthDate = born <= QDate(1900, 1, 1) ? QDate() : born;
    v.employerNumber = m.employerNumber->text();
    v.employerName = m.member[5]->text();
    v.employerAddress = m.member[6]->text();
}

}  // namespace entryfields
