// What the viewer's tests share: a program folder with the report files, a recording printer, a claim.
#pragma once

#include "PrintService.h"

#include <QString>
#include <QStringList>

class frmView;
namespace db {
class ProcedureRegistry;
}
namespace report {
class ReportViewer;
}

namespace printingfixture {

/// Records every report printed instead of sending it to a printer.
class PrintRecorder : public report::PrintService {
public:
    void print(report::Report& report) override;
    QStringList printed;  // the names of the reports printed, in order
};

/// Resets the program, logs in "U1", sets the hospital's name and address and a program folder
/// holding a copy of Reports/, and installs a fresh print recorder (answered).
PrintRecorder& start();
/// The program folder of this test run.
QString home();
/// Writes a report definition into the program folder's Reports/.
void writeReport(const QString& file, const QByteArray& json);

/// An in-patient claim "240001" of patient H-77 with one bill line of each kind, a case-rate credit
/// and a hospital-claim line; total charges 16,525.50.
void inpatientClaim();
/// An out-patient visit "240002B" with two dated bill lines; total 1,250.00.
void outpatientVisit();
/// The caller's side of report 1: the user's work rows of the claim, then the viewer.
void prepareCharges(const QString& idNum, const QString& user, bool outPatient = false);

/// The procedures run since the test last cleared the list, by name (see recordProcedures).
QStringList& procedureCalls();
/// Puts a recording wrapper over the named procedures of a procedures file (its registration
/// function): each call is added to procedureCalls(), then runs.
void recordProcedures(void (*registration)(db::ProcedureRegistry&), const QStringList& names);

/// Opens the viewer with the properties; `script` runs while it is shown. Answers the viewer.
frmView* openView(const QVariantMap& properties, const std::function<void(frmView*)>& script = {});
/// The viewer's report control (`CRViewer1`), which shows the report it opened.
report::ReportViewer* viewerOf(const frmView* v);

}  // namespace printingfixture
