// The claim store's doctor lists: physicians, surgeons and anesthesiologists of the current claim.
#pragma once

#include "ClaimList.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace comp {

/// One doctor of a list. Detail 1 is the doctor's PhilHealth accreditation number, detail 2 the tax
/// identification number, as the doctor library gives them.
class ClaimDoctorItem {
public:
    QString ClaimDoctorCode() const { return code_; }
    void setClaimDoctorCode(const QString& v) { code_ = v; }
    QString ClaimDoctorName() const { return name_; }
    void setClaimDoctorName(const QString& v) { name_ = v; }
    QString ClaimDoctorServices() const { return services_; }
    void setClaimDoctorServices(const QString& v) { services_ = v; }
    /// The date performed; the empty dates (01/01/1900, 12/30/1899) are the null date.
    QDate ClaimDoctorDatePerformed() const { return date_; }
    void setClaimDoctorDatePerformed(const QDate& v) { date_ = v; }
    Money ClaimDoctorActualPF() const { return actual_; }
    void setClaimDoctorActualPF(Money v) { actual_ = v; }
    Money ClaimDoctorPhilHealthPF() const { return philHealth_; }
    void setClaimDoctorPhilHealthPF(Money v) { philHealth_ = v; }
    Money ClaimDoctorPatientPF() const { return patient_; }
    void setClaimDoctorPatientPF(Money v) { patient_ = v; }
    QString ClaimDoctorDetail1() const { return detail1_; }
    void setClaimDoctorDetail1(const QString& v) { detail1_ = v; }
    QString ClaimDoctorDetail2() const { return detail2_; }
    void setClaimDoctorDetail2(const QString& v) { detail2_ = v; }
    /// Surgeons: the date performed as the store holds it for the opened claim (the date the entry
    /// screens show); it changes with a save, not with setClaimDoctorDatePerformed.
    QDate ClaimSurgeonSecondDate() const { return storedDate_; }

private:
    friend class ClaimDoctorList;
    friend class ClaimDoctorsRecord;
    QString code_, name_, services_, detail1_, detail2_;
    QDate date_, storedDate_;
    Money actual_, philHealth_, patient_;
    QString loadedCode_;  // the doctor this item was opened with ("" for an added item)
};

/// One kind of doctor of the claim ("P" physicians, "S" surgeons, "A" anesthesiologists). The n-th
/// doctor of a kind is stored with the type code of its place ("S", "S2" … "S4").
class ClaimDoctorList : public ClaimList<ClaimDoctorItem> {
public:
    explicit ClaimDoctorList(QString kind) : kind_(std::move(kind)) {}
    QString kind() const { return kind_; }

    /// Sets item n with all its values; a shorter list first grows with empty items up to n.
    void Add(int n, const QString& code, const QString& name, const QString& services, const QDate& datePerformed,
             Money actualPF, Money philHealthPF, Money patientPF, const QString& detail1, const QString& detail2);

    /// The store's own: the item of a stored doctor row at the place of its type (the next free one
    /// when two rows claim the same place).
    void loadRow(const QString& code, int rank, const QString& name, const QString& services, const QDate& date,
                 Money actual, Money philHealth, Money patient, const QString& detail1, const QString& detail2,
                 const QDate& surgeonDate);
    /// The type code of item n: the kind, with the place from the second item on ("S", "S2" … "S4").
    QString typeOf(int n) const { return n == 1 ? kind_ : kind_ + QString::number(n); }
    /// What a save of the lists wrote, for settling them afterwards.
    struct Saved {
        QSet<QString> types;                 // the type codes written ("P", "S2" …)
        QHash<QString, QStringList> master;  // by code: the doctor master's name, accreditation and tax
                                             // numbers, for the doctors written without them
    };
    /// The store's own, after a save: the items whose type was written stay as stored (a name or
    /// detail written empty (Null) answers the doctor master's, as opening does), every other item
    /// becomes an empty place, and no empty place is left after the last doctor.
    void settle(const Saved& saved);

private:
    QString kind_;
};

/// The doctors of the current claim (`Medicare.tbMedDoctors`, one row per doctor of the claim).
class ClaimDoctorsRecord {
public:
    ClaimDoctorList& ClaimPhysicians() { return physicians_; }
    ClaimDoctorList& ClaimSurgeons() { return surgeons_; }
    ClaimDoctorList& ClaimAnesthesiologists() { return anesthesiologists_; }
    const ClaimDoctorList& ClaimPhysicians() const { return physicians_; }
    const ClaimDoctorList& ClaimSurgeons() const { return surgeons_; }
    const ClaimDoctorList& ClaimAnesthesiologists() const { return anesthesiologists_; }

    void clear();
    /// The store's own: the claim's physician, surgeon and anesthesiologist rows (other types stay
    /// in the table untouched).
    void load(db::Connection& c, const QString& idNum);
    /// The store's own: writes the three lists as the claim's physicians, surgeons and
    /// anesthesiologists: afterwards the claim has no other doctor of these kinds (other kinds stay).
    /// A doctor removed from the claim by another writer since the claim was opened is not added
    /// again; a doctor in two places is written once, in the later place. Reads the claim's doctor
    /// rows once. Answers what it wrote, for settle().
    ClaimDoctorList::Saved save(db::Connection& c, const QString& idNum) const;
    /// The store's own, after a save: the lists as opening the claim would now give them.
    void settle(const ClaimDoctorList::Saved& saved);

private:
    ClaimDoctorList physicians_{QStringLiteral("P")};
    ClaimDoctorList surgeons_{QStringLiteral("S")};
    ClaimDoctorList anesthesiologists_{QStringLiteral("A")};
};

}  // namespace comp
