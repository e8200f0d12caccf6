// The Transmittal Report window: generating the transmittal, the tentative letter, the electronic
// claims file and the reprint.
#include "ClaimKey.h"
#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "Errors.h"
#include "Formats.h"
#include "Globals.h"
#include "ListGrid.h"
#include "Messages.h"
#include "Transaction.h"
#include "TransmittalLetter.h"
#include "TransmittalNumbering.h"
#include "TransmittalOptions.h"
#include "TransmittalStaging.h"
#include "TransmittalsData.h"
#include "frmTransmittalReport.h"
#include "modLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kMessage = QStringLiteral("MESSAGE");

}  // namespace

// A key of blanks alone is no key: such a row (it comes only from data written outside the program) is
// skipped by every step, as an empty one is, so no claim, number or letter row is written for it.
bool frmTransmittalReport::ThereAreEntries() const { return !gridKeys().isEmpty(); }

bool frmTransmittalReport::CheckRow() const {
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (!flexMSHEntry->TextMatrix(r, 4).isEmpty()) return true;
    return false;
}

QStringList frmTransmittalReport::gridKeys() const {
    QStringList keys;
    for (int r = 1; r < flexMSHEntry->Rows(); ++r) {
        const QString key = flexMSHEntry->TextMatrix(r, 1).trimmed();
        if (!key.isEmpty()) keys << key;
    }
    return keys;
}

QStringList frmTransmittalReport::gridNames() const {
    QStringList names;
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (!flexMSHEntry->TextMatrix(r, 1).trimmed().isEmpty()) names << flexMSHEntry->TextMatrix(r, 2);
    return names;
}

bool frmTransmittalReport::viewMatchesKeys() {
    const int view = chosenView();
    if (view != 1 && view != 2) return true;
    for (const QString& key : gridKeys()) {
        if ((view == 1) != claimkey::isInPatient(key)) {
            ui::msg(QStringLiteral("Data entered does not match"), ui::Icon::None, QString());
            return false;
        }
    }
    return true;
}

// ---- the letter

void frmTransmittalReport::showLetter(const QString& number, bool generation) {
    const QStringList keys = gridKeys();
    const bool caseTypes = transmittal::transmittalOptions().caseTypes;
    const int view = chosenView();
    // the letter's count is the number of claims it lists, whatever the view: under the Case Rate and
    // Fee For Service views (the views a case-rate or fee-for-service transmittal is built in) a count
    // of the I.P. or O.P. keys alone would print "0 claim(s)" above the list; the I.P. and O.P. views
    // hold only keys of their kind (viewMatchesKeys), so there the two counts agree
    const qsizetype count = keys.size();
    const QString employee = CurrentUser().EmployeeCode().trimmed();
    QVariantMap p{
        {QStringLiteral("WhatReport"), 3},
        {QStringLiteral("StartCount"), QString::number(count)},
        {QStringLiteral("UserName"), CurrentUser().EmployeeName()},
        {QStringLiteral("UserID"), employee},
        {QStringLiteral("Signatory"), ClaimLibrary().ClaimSignatory().SignatoryName().toUpper()},
        {QStringLiteral("OffCap"), ClaimLibrary().ClaimSignatory().SignatoryCapacity()},
        {QStringLiteral("DateSigned"), dates::text(dpTransDate->date())},
        {QStringLiteral("Direct"), isTicked(chkDirect)},
        {QStringLiteral("Refiled"), isTicked(chkRefiled)},
        {QStringLiteral("TransmittalNum"), generation ? number.trimmed() : QString()},
        {QStringLiteral("PatientType"), QString::number(viewCode())},
        {QStringLiteral("TrackingNumber"), isTicked(chkEClaims) ? QStringLiteral("True") : QStringLiteral("False")}};
    if (view >= 0) p[QStringLiteral("ReportOption")] = view;
    const QString firstKey = flexMSHEntry->Rows() > 1 ? flexMSHEntry->TextMatrix(1, 1) : QString();
    p[QStringLiteral("CaptionName")] = isTicked(chkOutRight)             ? QStringLiteral("Outright Deduction")
                                       : claimkey::isInPatient(firstKey) ? QString()
                                                                         : QStringLiteral("OUTPATIENT");
    transmittal::addLetterTypeLines(p, {caseTypes, cmbType->currentText().trimmed(), isTicked(chkHemo),
                                        isTicked(chkVoluntary), OptCancer[0]->isChecked(), OptCancer[2]->isChecked()});
    ui::screens().open(QStringLiteral("frmView"), p);
}

// ---- Generate

void frmTransmittalReport::cmdGenerate_Click() {
    if (!viewMatchesKeys()) return;
    const bool newBatch = BatchStatus == QLatin1String("NEW");
    const bool gridHasNumbers = CheckRow();
    // a claim list that joins no numbered transmittal gets a number only when the user wants one; the
    // question comes before the entries are looked at (the count of the day's numbers, a read, is made
    // with the number below)
    const bool numberOnYes =
        !newBatch && !gridHasNumbers &&
        ui::yesNo(QStringLiteral("Do you want to create Transmittal Number?"), QString(), ui::Icon::None);

    const transmittal::Options o = options();
    const QStringList keys = gridKeys();
    const QStringList names = gridNames();
    const QString employee = CurrentUser().EmployeeCode().trimmed();
    const QString date = dates::text(o.transDate);
    // the kind each claim is marked with: the options' kind under the All, I.P. and O.P. views only
    const int view = chosenView();
    const QString markKind = view >= 0 && view <= 2 ? o.transmittalKind : QStringLiteral("O");
    const database::claims::NumberColumn column = transmittal::numberColumn(o);
    db::Connection& c = db::shared();
    QString letterNumber;
    QStringList madeForLetter;
    bool entries = true;
    try {
        const QString caller = QStringLiteral("frmTransmittalReport.cmdGenerate");
        // the number is taken first: a list without entries still uses it up
        db::Transaction t(c, caller, db::Transaction::Allocation);
        const QString taken = newBatch || numberOnYes ? transmittal::takeNumber(c, o).trimmed() : QString();
        const bool many = transmittal::numbersGivenOnDay(c, o) > 1;
        entries = ThereAreEntries();
        if (entries) {
            if (!transmittal::transmittalOptions().caseTypes) MedicareTypeLibrary().SelectMemberType(o.memberTypeCode);
            ClaimLibrary().RefreshTransmittalLetter(employee, date);
            // the batch's index number, read from the grid's first row, kept for the window's life once given
            if (g().IsAllowIndexNumber && BatchIndexNumber.isEmpty())
                BatchIndexNumber = transmittal::batchIndexNumber(c, flexMSHEntry->TextMatrix(1, 1), o.transDate);
            transmittal::BatchNumbering numbering(newBatch, many, gridHasNumbers, taken, batchTransmittalNum_);
            for (const QString& key : keys) {
                // a picked claim's earlier number of this kind goes now that it is generated
                const auto pending = pendingClears_.constFind(key);
                if (pending != pendingClears_.constEnd())
                    database::claims::clearClaimNumber(c, key, pending.value(), caller);
                QVariantList mark{key, employee, date, o.refiled, o.viewCode, markKind, o.refiledKind};
                c.call(QStringLiteral("Medic_UpdateTransmittal"), mark);
                const transmittal::ClaimNumber n = numbering.next(c, key);
                if (n.markedOnly) continue;
                if (n.write) database::claims::setClaimNumber(c, key, column, n.number.trimmed(), caller);
                if (g().IsAllowIndexNumber)
                    database::claims::setIndexNumber(c, key, BatchIndexNumber.trimmed(), caller);
                InsertTransmittal(key, employee, date, o.refiled, o.viewCode);
            }
            madeForLetter = transmittal::putOnLetter(c, keys, names, employee);
            letterNumber = numbering.letterNumber();
            t.commit();
            batchTransmittalNum_ = numbering.batchNumber();
        } else {
            t.commit();
        }
    } catch (const std::exception& e) {
        ui::msg(errorText(e), ui::Icon::None, QString());
        return;
    }
    if (!entries) {
        ui::msg(QStringLiteral("There are not entries."), ui::Icon::Information, kMessage);
        refresh();
        return;
    }
    for (const QString& key : keys) pendingClears_.remove(key);

    ui::safely([this, &letterNumber] { showLetter(letterNumber, true); });

    // after the letter: the transmitted claims leave the staging table
    try {
        db::Transaction t(c, QStringLiteral("frmTransmittalReport.cmdGenerate letter"));
        for (const QString& key : keys) database::transmittals::unstage(c, key);
        t.commit();
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
        if (transmittal::transmittalOptions().qualityObjectiveTrail) {
            const QString userName = modLookup::GetUserName(employee);
            const QString shortDate = QLocale().toString(o.transDate, QLocale::ShortFormat);
            db::Transaction q(c, QStringLiteral("frmTransmittalReport.cmdGenerate quality objective"));
            for (int r = 1; r < flexMSHEntry->Rows(); ++r) {
                const QString asHeld = flexMSHEntry->TextMatrix(r, 1);
                if (!asHeld.trimmed().isEmpty())
                    c.call(QStringLiteral("sp_Medic_UpdateQOTransmittal"), {asHeld, userName, shortDate});
            }
            q.commit();
        }
    } catch (const std::exception& e) {
        ui::msg(errorText(e), ui::Icon::None, QString());
        return;
    }
    refresh();
}

void frmTransmittalReport::InsertTransmittal(const QString& strId, const QString& strUserID,
                                             const QString& datTransDate, bool blnRefiled, int BatchTrans) {
    db::shared().call(QStringLiteral("Medic_InsertTransmittal"),
                      {strId, strUserID, datTransDate, blnRefiled, BatchTrans});
}

// ---- the tentative letter: the letter of the claims in hand, without a number; no claim is written

void frmTransmittalReport::cmdGenerateNew_Click() {
    if (!viewMatchesKeys()) return;
    if (!ThereAreEntries()) {
        ui::msg(QStringLiteral("There are not entries."), ui::Icon::Information, kMessage);
        txtAdmNum->setFocus();
        return;
    }
    const QStringList keys = gridKeys();
    const QStringList names = gridNames();
    const QString employee = CurrentUser().EmployeeCode().trimmed();
    const QString date = dates::text(dpTransDate->date());
    db::Connection& c = db::shared();
    QStringList madeForLetter;
    try {
        if (!transmittal::transmittalOptions().caseTypes) MedicareTypeLibrary().SelectMemberType(memberTypeCode());
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
        db::Transaction t(c, QStringLiteral("frmTransmittalReport.cmdGenerateNew"));
        madeForLetter = transmittal::putOnLetter(c, keys, names, employee);
        t.commit();
    } catch (const std::exception& e) {
        ui::msg(errorText(e), ui::Icon::None, QString());
        return;
    }
    ui::safely([this] { showLetter(QString(), false); });
    try {
        db::Transaction t(c, QStringLiteral("frmTransmittalReport.cmdGenerateNew"));
        transmittal::takeOffLetter(c, madeForLetter, employee);
        t.commit();
        ClaimLibrary().RefreshTransmittalLetter(employee, date);
    } catch (const std::exception& e) {
        ui::msg(errorText(e), ui::Icon::None, QString());
    }
}

// ---- hand-over commands

void frmTransmittalReport::cmdGenerateXML_Click() {
    ui::screens().open(QStringLiteral("frmXML"), {{QStringLiteral("MedicType"), short(cmbType->currentIndex())},
                                                  {QStringLiteral("TransDate"), dates::text(dpTransDate->date())}});
}

void frmTransmittalReport::cmdReprint_Click() { ui::screens().open(QStringLiteral("frmTransmittalByBatch")); }
