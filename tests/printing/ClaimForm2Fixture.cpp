// Fixture of the Claim Form 2 tests.
#include "ClaimForm2Fixture.h"

#include "ClaimForm2Fields.h"
#include "ClaimForm2Print.h"
#include "ClaimStore.h"
#include "Claims.h"
#include "Components.h"
#include "Connection.h"
#include "Fixture.h"
#include "Globals.h"
#include "PrintingFixture.h"
#include "Report.h"
#include "ScreenHost.h"

#include <QFileInfo>

namespace cf2fixture {

namespace {

/// The Claim Form 2 viewer as the tests see it: keeps the page it is shown.
class ViewerStandIn : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(short WhatReport MEMBER WhatReport)
    Q_PROPERTY(QString IdNum MEMBER IdNum)
    Q_PROPERTY(QString Index MEMBER Index)
    Q_PROPERTY(short Form2Type MEMBER Form2Type)
public:
    // These names are what the Q_PROPERTY declarations above expose, so a caller can set them by
    // name before loadScreen() reads them.
    short WhatReport = 0, Form2Type = 0;
    QString IdNum, Index;
    // Copies everything a test needs out of the current report and appends it to pages(). The page
    // is appended even when there is no report, with its properties alone, so the list counts
    // every showing.
    void loadScreen() override {
        Page p;
        report::Report* r = printing::CrReport().get();
        p.properties = {{"WhatReport", WhatReport}, {"IdNum", IdNum}, {"Index", Index}, {"Form2Type", Form2Type}};
        if (r) {
            p.file = QFileInfo(r->path()).fileName();
            p.fields = fieldValues(*r);
            const report::Document& doc = r->layout();
            // value(0) yields an empty page if the layout has none, where indexing would be out of
            // range.
            p.first = doc.pages.value(0);
            p.pageSize = doc.pageSize;
            for (const report::Page& page : doc.pages)
                for (const report::Item& it : page.items) {
                    // Texts are gathered from all laid-out pages, in item order, without the empty
                    // ones.
                    if (it.kind == report::Item::Kind::Text && !it.text.isEmpty()) p.texts << it.text;
                    // Each barcode overwrites the one before, so the last one in the layout is
                    // kept.
                    if (it.kind == report::Item::Kind::Barcode) {
                        p.barcode = it.text;
                        p.bars = it.bars;
                        p.modules = it.modules;
                        p.barcodeBox = it.rect;
                    }
                }
        }
        pages() << p;
    }
};

}  // namespace

QList<Page>& pages() {
    static QList<Page> p;
    return p;
}

// The claims are admitted in March 2024. BeforeForms puts both dates after that, Forms puts it
// between them (2020 and 2025), and AllCaseRates puts both dates before it.
void setPeriod(Period period) {
    Globals& gl = g();
    switch (period) {
        case Period::BeforeForms:
            gl.FormsImplementationDate = QDate(2025, 1, 1);
            gl.ACRFormsImplementationDate = QDate(2026, 1, 1);
            break;
        case Period::Forms:
            gl.FormsImplementationDate = QDate(2020, 1, 1);
            gl.ACRFormsImplementationDate = QDate(2025, 1, 1);
            break;
        case Period::AllCaseRates:
            gl.FormsImplementationDate = QDate(2010, 1, 1);
            gl.ACRFormsImplementationDate = QDate(2014, 1, 1);
            break;
    }
}

// printingfixture::start() has to come first: it resets the program and sets the client name to
// TEST, which would undo the settings made below.
void start(Period period, const QString& client) {
    printingfixture::start();
    printing::cf2::resetForClaim();
    // There is no WHERE clause, so each hospital row present is changed; on an empty table this
    // would do nothing.
    db::shared().execute(
        QStringLiteral("UPDATE Medicare.tbMedHospital SET Address = ?, AccreditationNum = ?, Category = ?"),
        {QStringLiteral("1 MAIN ST, LAHUG, CEBU CITY, CEBU 6000"), QStringLiteral("H07000123"), QStringLiteral("P")});
    fixture::insert(QStringLiteral("Medicare.tbMedSignatory"),
                    {{"Code", 1}, {"Name", "MARIA CLARA SANTOS"}, {"Capacity", "Billing Head"}, {"isCurrent", 1}});
    // The table is emptied first so that codes 1 to 6 each occur once, with names that reveal the
    // code.
    db::shared().execute(QStringLiteral("DELETE FROM Medicare.tbMedType"));
    for (int code = 1; code <= 6; ++code)
        fixture::insert(QStringLiteral("Medicare.tbMedType"),
                        {{"Code", code}, {"Name", QStringLiteral("MEMBERSHIP %1").arg(code)}});
    // This changes the name alone; ClientReportPath still points to the Reports/TEST folder.
    g().ClientName = client;
    g().ServerDate = QDateTime(QDate(2024, 6, 3), QTime(9, 0));
    setPeriod(period);
    ui::screens().registerScreen(QStringLiteral("frmViewForm2"), [] { return new ViewerStandIn; });
    ui::screens().clearRequests();
    pages().clear();
}

QStringList fieldValues(report::Report& r) {
    QStringList out;
    for (report::ParameterField* p : r.parameterFields()) {
        if (p->currentValues().isEmpty()) continue;
        const QVariant v = p->value();
        // QVariant would write a boolean as "true" or "false"; the expected values use capitals.
        QString text = v.typeId() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("True") : QStringLiteral("False"))
                                                     : v.toString();
        // This field holds the current date, so its real value would change from day to day.
        if (p->position() == 49) text = QStringLiteral("<today>");
        // The value is filled in last, so a percent sign with a digit inside it is not taken for a
        // placeholder.
        out << QStringLiteral("%1=%2").arg(p->position()).arg(text);
    }
    return out;
}

// The equals sign is part of the prefix, so asking for field 4 doesn't find "49=...". A field
// given an empty text also returns "".
QString field(const Page& page, int n) {
    const QString prefix = QString::number(n) + QLatin1Char('=');
    for (const QString& f : page.fields)
        if (f.startsWith(prefix)) return f.mid(prefix.size());
    return {};
}

// The variant is also the day of admission in March 2024, and discharge is four days later:
// variant 1 stays from the 1st to the 5th. It has to lie between 1 and 27 for both dates to exist.
void claim(const QString& key, int variant, int diagnoses, bool oneOfEach) {
    const QString hospNum = QStringLiteral("H-") + QString::number(variant);
    claims::patient(hospNum, QStringLiteral("DELA CRUZ"), QStringLiteral("JUAN"), QStringLiteral("SANTOS"),
                    QStringLiteral("M"), QDate(1983, 7, 20));
    claims::admission(key, hospNum, QDateTime(QDate(2024, 3, variant), QTime(8, 30)),
                      QDateTime(QDate(2024, 3, variant + 4), QTime(14, 45)));
    comp::ClaimStore& store = ClaimLibrary();
    store.OpenClaim(key);
    claims::fillClaim(store, key, variant);
    if (diagnoses >= 0) {
        comp::ClaimDiagnosisList& list = store.ClaimDiagnoses().ClaimDiagnosisList();
        for (int i = 1; i <= std::max(diagnoses, list.Count()); ++i)
            list.Add(i, i <= diagnoses ? QStringLiteral("DIAGNOSIS %1").arg(i) : QString(),
                     i <= diagnoses ? QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')) : QString());
    }
    if (oneOfEach) {
        comp::ClaimDoctorsRecord& d = store.ClaimDoctors();
        d.ClaimPhysicians().truncate(1);
        // The surgeon stands in the second place, so it is copied to the first before the list is
        // cut to one; cutting first would lose it.
        const comp::ClaimDoctorItem second = d.ClaimSurgeons().Item(2);
        d.ClaimSurgeons().Add(1, second.ClaimDoctorCode(), second.ClaimDoctorName(), second.ClaimDoctorServices(),
                              second.ClaimDoctorDatePerformed(), second.ClaimDoctorActualPF(),
                              second.ClaimDoctorPhilHealthPF(), second.ClaimDoctorPatientPF(),
                              second.ClaimDoctorDetail1(), second.ClaimDoctorDetail2());
        d.ClaimSurgeons().truncate(1);
    }
    // Saving comes last so that the changed diagnoses and doctors go into the stored claim.
    store.SaveClaim();
}

// Reading also empties the request list, so a second call returns just what was requested in
// between.
QStringList requests() {
    QStringList out;
    for (const ui::ScreenRequest& r : ui::screens().requests()) {
        QString line = r.name;
        if (r.properties.contains(QStringLiteral("WhatReport")))
            line += QLatin1Char(' ') + r.properties.value(QStringLiteral("WhatReport")).toString();
        out << line;
    }
    ui::screens().clearRequests();
    return out;
}

}  // namespace cf2fixture

#include "ClaimForm2Fixture.moc"
