// The member, employer and zip-code look-ups every entry screen shares.
#include "EntryFields.h"

#include "ClaimStore.h"
#include "Components.h"
#include "EmployerStore.h"
#include "EntrySupport.h"
#include "MemberListSearch.h"
#include "MemberTypeStore.h"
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

void copyPatientIntoMember(const MemberBoxes& b, const std::array<QLineEdit*, 10>& patient) {
    const std::pair<int, int> copies[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {8, 9}};
    for (const auto& [member, from] : copies)
        if (b.member[size_t(member)]->text().isEmpty())
            b.member[size_t(member)]->setText(patient[size_t(from)]->text());
}

}  // namespace entryfields
