// The rules of the direct-filing screen that need no widgets: the treatment-dates text, the waiver
// kinds and the waiver viewer's values, the Claim Form 2 form number, the claim's stored
// direct-filing columns and the confinement days shown (docs/entry.md, "The direct-filing screen").
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <optional>

namespace direct {

/// The text a list item shows for a treatment date, and the date it reads back as.
QString treatmentDateItem(const QDate& date);
QDate treatmentDateOf(const QString& item);
/// One line of the treatment dates, in list order: none ""; one "mm/dd/yyyy"; more, all but the last
/// "mm/dd" joined by ", ", then " & " and the last "mm/dd/yyyy" ("01/05, 01/12 & 01/19/2024").
QString treatmentDatesText(const QList<QDate>& dates);

/// A waiver kind: its option's caption, its code, the third viewer's report type, and which fields
/// of the Waiver tab it shows.
struct WaiverKind {
    QString caption;
    QString code;
    int reportType;
    bool examinations;  // "Examination/s:"
    bool dates;         // the date of transaction, the dates list and "&Delete"
};
/// Confinement "CO" 1, Chemotherapy "CH" 2, CAPD "CA" 3, Other OPD w/ operation "OPD" 4.
const QVector<WaiverKind>& waiverKinds();

/// The waiver amount as typed: "" and "." are 0; any other text that is no number is refused.
std::optional<double> waiverAmount(const QString& text);

/// What the waiver print hands the third viewer.
struct WaiverPrint {
    int kind = 0;  // 0 to 3, waiverKinds()
    QString idNum;
    QString examinations;
    QList<QDate> treatmentDates;
    bool singleOR = true;
    double amount = 0;
    QString refNum;
    QDate admitted, discharged;
};
/// The viewer's properties: report 14 of the kind, its code, the examinations (fourth kind only), the
/// number of treatment dates, the key, the receipt, and the date text: the treatment-dates text, or
/// for a confinement the admission and discharge dates "mm/dd/yyyy - mm/dd/yyyy".
QVariantMap waiverViewerProperties(const WaiverPrint& p);

/// The stored waiver of a claim and kind (Medicare..MedicRep_Waiver): none when it gives no row.
struct StoredWaiver {
    QString amount, examinations, refNum;
    QDate confinement;
};
std::optional<StoredWaiver> loadWaiver(const QString& key, const QString& kindCode);

/// Claim Form 2's form number: printed 3, pre-printed 4; the TB-DOTS forms printed 7, pre-printed 8.
int form2Number(bool prePrinted, bool tbDots);

/// The claim's own direct-filing columns (Medicare.tbMedPatient); none when the claim has no row.
struct StoredDirectFiling {
    QString reason;
    bool tbDots = false;
    int patientDays = 0;  // 0 also for null
};
std::optional<StoredDirectFiling> loadStored(const QString& key);

/// The confinement days shown for a stored claim: the stored days when they may be edited and are 1
/// or more, else the calendar days from the admission date to the discharge date.
int daysShown(bool editable, int storedDays, const QDate& admitted, const QDate& discharged);

}  // namespace direct
