// The doctor classes by type.
#include "DoctorClasses.h"

#include "Connection.h"
#include "DbError.h"

// Fetches one claim's doctors of one type through a stored procedure and keeps them for reading by
// position. The caller sets the claim key, loads, then reads. The derived classes share this code
// and supply the type code and the word used in errors. Each shared() instance holds one claim at
// a time: the next load replaces its rows.
bool DoctorsOfType::load() {
    rows_.clear();
    try {
        const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_DoctorInfo"), {idNum_, type_});
        QVector<Doctor> found;
        for (int i = 0; i < rs.rowCount(); ++i) {
            const auto text = [&](const char* column) {
                return db::Recordset::toText(rs.at(i, QLatin1String(column)));
            };
            const auto money = [&](const char* column) { return Money::fromVariant(rs.at(i, QLatin1String(column))); };
            found.append({text("DoctorName"), text("DocCode"), text("ServicePerformed"),
                          db::Recordset::toDateTime(rs.at(i, QStringLiteral("DatePerformed"))), money("ActualPF"),
                          money("MedicarePF"), money("PatientPF"), text("TinNumber"), text("PHICNumber")});
        }
        // Assigned only once all rows are converted, so a failure midway leaves rows_ cleared, not
        // half filled.
        rows_ = found;
    } catch (const db::DbError& e) {
        throw db::DbError(QString::fromStdString(e.what()), e.statement(), e.driverText(), word_);
    } catch (const std::exception& e) {
        throw db::DbError(QString::fromStdString(e.what()), {}, {}, word_);
    }
    return !rows_.isEmpty();
}

const DoctorsOfType::Doctor& DoctorsOfType::at(int index) const {
    // Static because a reference to it is returned and must outlive the call.
    static const Doctor empty;
    return index >= 1 && index <= rows_.size() ? rows_[index - 1] : empty;
}

clsPhysician& clsPhysician::shared() {
    static clsPhysician instance;
    return instance;
}
clsCardiologist& clsCardiologist::shared() {
    static clsCardiologist instance;
    return instance;
}
clsAnesthesiologist& clsAnesthesiologist::shared() {
    static clsAnesthesiologist instance;
    return instance;
}
clsObstetrician& clsObstetrician::shared() {
    static clsObstetrician instance;
    return instance;
}
clsPediatrician& clsPediatrician::shared() {
    static clsPediatrician instance;
    return instance;
}
