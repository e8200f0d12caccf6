// What the Claim Form 2 tests share: claims of each period, a stand-in Claim Form 2 viewer that
// keeps every page it is shown, and the values a page's fields were given.
#pragma once

#include "Document.h"

#include <QDate>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace report {
class Report;
}

namespace cf2fixture {

/// One page the Claim Form 2 viewer was shown.
struct Page {
    QString file;            // the report file's name ("NewClaimForm2ACR.rpt")
    QVariantMap properties;  // WhatReport, IdNum, Index, Form2Type
    QStringList fields;      // "N=value" of every field given a value
    QStringList texts;       // the laid-out page's texts
    QString barcode;         // the barcode's data ("" when none is drawn)
    QVector<QRectF> bars;    // its bars
    int modules = 0;
    QRectF barcodeBox;   // the box the barcode is drawn in
    report::Page first;  // the first laid-out page, as it is painted
    QSizeF pageSize;     // points
};

enum class Period { BeforeForms, Forms, AllCaseRates };

/// Starts the program as the viewer's tests do, with the hospital's record and signatory, the
/// stand-in viewer and the period's implementation dates (the claims are admitted in March 2024).
void start(Period period = Period::AllCaseRates, const QString& client = QStringLiteral("TEST"));
void setPeriod(Period period);
/// The pages shown since start().
QList<Page>& pages();
/// "N=value" of every parameter field of the report given a value (field 49, today's date, as "<today>").
QStringList fieldValues(report::Report& r);
/// The value of field n on a page ("" when none was given).
QString field(const Page& page, int n);

/// An in-patient claim saved in the claim store (the claim store's builder, `variant` changing every
/// value), its admission and patient rows, `diagnoses` diagnosis lines when given (else the builder's).
/// `oneOfEach`: one physician, one surgeon and one anesthesiologist (else the builder's two
/// physicians and the surgeon in the second place).
void claim(const QString& key, int variant = 1, int diagnoses = -1, bool oneOfEach = true);

/// The viewer's requests by name since the last call ("frmView 45", "frmViewForm2 1" ...).
QStringList requests();

}  // namespace cf2fixture
