// Admissions and out-patient visits of the hospital's patient system.
#pragma once

#include "Library.h"

#include <QDate>
#include <QDateTime>

namespace database::patients {
struct PatientVisit;
}

namespace comp {

/// The patient's address as the patient master holds it; Province is the place name of the zip code
/// (town or city and province), as shown beside a zip code.
struct PatientAddress {
    QString HouseStreet, Barangay, ZipCode, Province;
};

/// The patient of an admission or visit (patient master).
struct PatientInfo {
    QString LastName, FirstName, MiddleName;
    QString Sex;  // "M" / "F"
    QString Age;  // as the master holds it; years at admission from the birth date when not set
    QDate BirthDate;
    QString SSSGSIS;  // the PhilHealth number used for this confinement, else the patient's own
    PatientAddress Address;
};

/// The company account billed for the confinement.
struct PatientAccount {
    QString Number;   // account number (empty: no company account)
    QString Company;  // the company's name
};

struct PatientHistory {
    QString AdmittingDiagnosis;
};

struct AttendingDoctor {
    QString code;
    QString CompleteName;
};

/// What an admission and an out-patient visit have in common. AdmissionDate is invalid (the zero
/// date) when the record has none; DischargeDate is invalid while the patient is not discharged.
class PatientRecord {
public:
    virtual ~PatientRecord() = default;
    /// True after an open that found the record; false after one that did not.
    bool Found = false;
    QString IDNumber;
    QString HospitalNumber;
    QDateTime AdmissionDate;
    QDateTime DischargeDate;
    PatientInfo Patient;
    PatientAccount Account;
    /// The patient's age on the admission (or visit) day, as the forms and headers show it ("51", an
    /// infant's "M5"); empty when the birth date is unknown.
    QString AgeAtAdmission() const;

protected:
    /// Empties every member (an open that finds nothing leaves nothing of the record before).
    virtual void clear();
    /// Reads the record's common members from the admission or visit `v`.
    void fill(const database::patients::PatientVisit& v);
};

/// An in-patient admission (Patient_Data.tbPatient).
class Admission : public PatientRecord {
public:
    /// Opens the admission of that key (blanks around it ignored); answers Found.
    bool OpenAdmission(const QString& idNum);
    /// The admission system's condition code ("4" = expired).
    QString Condition;
    PatientHistory History;
    AttendingDoctor AttendingDoctor1;

protected:
    void clear() override;
};

/// An out-patient visit (Patient_Data.tbOutPatient); AdmissionDate is the visit's date.
class OutPatientVisit : public PatientRecord {
public:
    /// Opens the visit of that key (blanks around it ignored); answers Found.
    bool OpenOutPatient(const QString& idNum);
};

/// Admissions (in-patient confinements) and out-patient visits. Start-up connects it with
/// OpenConnection and then asks for ActiveConnection. Each record object stays loaded with what
/// it opened last, as the screens read it again later.
class PatientStore : public Library {
public:
    /// Connects the library; ActiveConnection() tells whether it worked.
    virtual void OpenConnection(const QString& connectionString);
    /// True when the library holds a connection (the system's "is an object").
    virtual bool ActiveConnection() const { return connected_; }

    Admission& clsAdmission() { return admission_; }
    OutPatientVisit& clsOutPatient() { return visit_; }

private:
    Admission admission_;
    OutPatientVisit visit_;
};

}  // namespace comp
