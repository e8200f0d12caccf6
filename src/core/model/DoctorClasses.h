// The doctor classes by type: a claim's doctors of one type (physicians, cardiologists ...) read by position.
#pragma once

#include "Money.h"

#include <QDateTime>
#include <QString>
#include <QVector>

/// The doctors of one type that a claim records (Medic_DoctorInfo with the claim key and the type
/// code), stored at positions 1 to count() in the order the procedure answers them. Every load starts
/// empty, so nothing of an earlier claim is read for the next; the positions grow with the rows found.
/// Position 0 and positions past count() read as empty values (empty text, amount 0, no date).
/// A failing load raises db::DbError whose caller is the class's word ("Physician", "Cardiologist" ...)
/// and leaves the class empty.
class DoctorsOfType {
public:
    /// Sets the claim key of the next load (kept between loads; sent as given).
    void setIdNum(const QString& idNum) { idNum_ = idNum; }
    QString IdNum() const { return idNum_; }

    QString DocName(int index) const { return at(index).name; }
    QString DocCode(int index) const { return at(index).code; }
    QString ServicePerformed(int index) const { return at(index).services; }
    /// The date performed (the system's member is spelt without the r); invalid for no date.
    QDateTime DatePeformed(int index) const { return at(index).date; }
    Money ActualPF(int index) const { return at(index).actual; }
    Money MedicarePF(int index) const { return at(index).medicare; }
    Money PatientPF(int index) const { return at(index).patient; }
    QString TinNumber(int index) const { return at(index).tin; }
    QString PHICNumber(int index) const { return at(index).phic; }
    /// The number of doctors the last load found.
    int count() const { return int(rows_.size()); }

protected:
    DoctorsOfType(const char* typeCode, const char* word)
        : type_(QLatin1String(typeCode)), word_(QLatin1String(word)) {}
    /// Empties the class, then reads the claim's doctors of the type; true when it found one.
    bool load();

private:
    struct Doctor {
        QString name, code, services;
        QDateTime date;
        Money actual, medicare, patient;
        QString tin, phic;
    };
    const Doctor& at(int index) const;

    QString type_, word_, idNum_;
    QVector<Doctor> rows_;
};

/// Physicians ("P").
class clsPhysician : public DoctorsOfType {
public:
    clsPhysician() : DoctorsOfType("P", "Physician") {}
    static clsPhysician& shared();
    bool LoadPhysicianInfo() { return load(); }
};

/// Cardiologists ("C").
class clsCardiologist : public DoctorsOfType {
public:
    clsCardiologist() : DoctorsOfType("C", "Cardiologist") {}
    static clsCardiologist& shared();
    bool LoadCardioInfo() { return load(); }
};

/// Anesthesiologists ("A").
class clsAnesthesiologist : public DoctorsOfType {
public:
    clsAnesthesiologist() : DoctorsOfType("A", "Anesthesiologist") {}
    static clsAnesthesiologist& shared();
    bool LoadAnesInfo() { return load(); }
};

/// Obstetricians ("OB").
class clsObstetrician : public DoctorsOfType {
public:
    clsObstetrician() : DoctorsOfType("OB", "Obstetrician") {}
    static clsObstetrician& shared();
    bool LoadObstetInfo() { return load(); }
};

/// Pediatricians ("PD").
class clsPediatrician : public DoctorsOfType {
public:
    clsPediatrician() : DoctorsOfType("PD", "Pediatrician") {}
    static clsPediatrician& shared();
    bool LoadPediaInfo() { return load(); }
};
