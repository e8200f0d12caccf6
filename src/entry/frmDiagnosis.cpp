// The medical-records diagnosis viewer.
#include "frmDiagnosis.h"

#include "Connection.h"
#include "EntryForm.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Globals.h"
#include "GridEntry.h"
#include "Kit.h"
#include "PatientsData.h"
#include "frmEntryACR.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

/// The entry screen when it is open; the viewer never creates it.
frmEntryACR* entryScreen() {
    // A screen that is not loaded, or one of another class under this name, gives nullptr; each
    // caller below tests the pointer before it uses the screen.
    const QString name = QStringLiteral("frmEntryACR");
    return ui::screens().isLoaded(name) ? qobject_cast<frmEntryACR*>(ui::screens().screen(name)) : nullptr;
}

}  // namespace

// The pointer arrays let the loops below reach the separate property strings by index: slot 0 of
// icd_ is ICD1 and slot 4 is ICD5. They point into this same object, so they hold for as long as
// the screen lives.
frmDiagnosis::frmDiagnosis(QWidget* parent)
    : ui::Screen(parent),
      icd_{&ICD1, &ICD2, &ICD3, &ICD4, &ICD5},
      icdDesc_{&ICDDesc1, &ICDDesc2, &ICDDesc3, &ICDDesc4, &ICDDesc5},
      diag_{&Diag1, &Diag2, &Diag3, &Diag4, &Diag5} {
    setObjectName(QStringLiteral("frmDiagnosis"));
    setWindowTitle(QStringLiteral("Final Diagnosis from Medical Records"));
    auto* layout = new QVBoxLayout(this);
    txtAdmDx =
        entrysupport::framedBox(this, layout, QStringLiteral("&1. Admission Diagnosis"), QStringLiteral("txtAdmDx"));
    txtDiagnosis = entrysupport::framedBox(this, layout, QStringLiteral("&2. Final Diagnosis ( Written )"),
                                           QStringLiteral("txtDiagnosis"));
    auto* codes = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    txtICD = entrysupport::framedBox(this, left, QStringLiteral("&3. ICD"), QStringLiteral("txtICD"));
    txtDescription =
        entrysupport::framedBox(this, right, QStringLiteral("&4. Description"), QStringLiteral("txtDescription"));
    // Stretch 1 against 3 gives the descriptions about three quarters of the width.
    codes->addLayout(left, 1);
    codes->addLayout(right, 3);
    layout->addLayout(codes, 2);
    cdmClose = ui::kit::closeRow(this, layout, QStringLiteral("cdmClose"));
    resize(twips::toPixels(9000), twips::toPixels(7000));

    connect(cdmClose, &QPushButton::clicked, this, &frmDiagnosis::cdmClose_Click);
    // an opener that does not ask for the hand-over only views
    connect(this, &ui::Screen::unloaded, this, [this] { OptView = 0; });
}

void frmDiagnosis::loadScreen() {
    // The boxes are filled only when the call returns rows, and a short list writes only its own
    // slots, so without this clearing the values of an earlier load would stay on screen and be
    // handed on.
    for (QPlainTextEdit* box : {txtAdmDx, txtDiagnosis, txtICD, txtDescription}) box->clear();
    for (int k = 0; k < 5; ++k) {
        icd_[k]->clear();
        icdDesc_[k]->clear();
        diag_[k]->clear();
    }
    const QString key = IdNum.trimmed();
    db::Connection& c = db::shared();
    const db::Recordset coded = c.call(QStringLiteral("Medic_GetDiagnosisNew"), {key});
    if (!coded.isEmpty()) {
        txtAdmDx->setPlainText(coded.text(QStringLiteral("AdmDiagnosis")));
        txtDiagnosis->setPlainText(coded.text(QStringLiteral("FinalDiagnosis")));
        QString icdLines, descriptionLines;
        for (int i = 0; i < coded.rowCount(); ++i) {
            const auto text = [&](const char* column) {
                return db::Recordset::toText(coded.at(i, QLatin1String(column))).trimmed();
            };
            // Each row adds exactly one line to both texts, a blank one too, so line n of the
            // codes and line n of the descriptions belong to the same row.
            icdLines += text("ICDDiagnosis") + QLatin1Char('\n');
            descriptionLines += text("ICDDescription") + QLatin1Char('\n');
            // With seven coded rows the two boxes list all seven, while only rows 0 to 4 reach
            // ICD1 to ICD5.
            if (i < 5) {
                *icd_[i] = text("ICDCode");
                *icdDesc_[i] = text("ICDDescription");
            }
        }
        txtICD->setPlainText(icdLines);
        txtDescription->setPlainText(descriptionLines);
    }
    const QStringList history =
        database::patients::admissionFinalDiagnoses(c, key, QStringLiteral("frmDiagnosis.Form_Load"));
    // A history of two entries fills Diag1 and Diag2; Diag3 to Diag5 keep the empty text set
    // above.
    for (int i = 0; i < std::min<int>(5, history.size()); ++i) *diag_[i] = history[i].trimmed();

    // the entry screen takes the admission diagnosis of the records in place of its own, an empty one too
    if (OptView == 1)
        if (frmEntryACR* acr = entryScreen())
            acr->findChild<QLineEdit*>(QStringLiteral("txtAdmDx"))->setText(txtAdmDx->toPlainText().trimmed());
}

bool frmDiagnosis::WithICDCode() {
    const frmEntryACR* acr = entryScreen();
    return acr && acr->WithICDCode();
}

// The codes are taken over as a set: one code already in the grid keeps them all, otherwise column
// 2 of rows 1 to 5 is overwritten, with empty text too. The diagnoses in column 1 are decided row
// by row, and only an empty cell is filled. Grid row k takes slot k - 1.
void frmDiagnosis::transferToEntry() {
    frmEntryACR* acr = entryScreen();
    if (!acr) return;
    auto* geDx = acr->findChild<GridEntry*>(QStringLiteral("geDx"));
    if (!WithICDCode())
        for (int k = 1; k <= 5; ++k) geDx->setCellText(k, 2, *icd_[k - 1]);
    for (int k = 1; k <= 5; ++k)
        if (geDx->CellText(k, 1).isEmpty()) geDx->setCellText(k, 1, *diag_[k - 1]);
    const entry::EntryOptions options = entry::EntryOptions::allCaseRates();
    if (options.noHistoryDiagnosis) return;
    // The loaders get a copy, so Diag1 keeps its text whatever they do with their argument.
    QString diagnosis = Diag1;
    if (options.historyDiagnosisOldSplit)
        acr->LoadDiagnostic(diagnosis);
    else
        acr->LoadDiagnosticNew(diagnosis);
}

void frmDiagnosis::cdmClose_Click() {
    // The hand-over has to come before unload(), because OptView is set back to 0 once the screen
    // reports that it is unloaded.
    if (OptView == 1) transferToEntry();
    for (QPlainTextEdit* box : {txtAdmDx, txtDiagnosis, txtICD, txtDescription}) box->clear();
    unload();
}
