// The medical-records procedures viewer.
#include "frmProcedures.h"

#include "Connection.h"
#include "EntrySupport.h"
#include "Formats.h"
#include "Kit.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Only builds the boxes and the close button. IdNum is not read here, so the opener can set it
// between construction and loadScreen.
frmProcedures::frmProcedures(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmProcedures"));
    setWindowTitle(QStringLiteral("Procedures from Medical Records"));
    auto* layout = new QVBoxLayout(this);
    txtWrittenProc = entrysupport::framedBox(this, layout, QStringLiteral("&1. Procedres ( Written )"),
                                             QStringLiteral("txtWrittenProc"));
    txtICDProc = entrysupport::framedBox(this, layout, QStringLiteral("&2. ICD"), QStringLiteral("txtICDProc"));
    cdmClose = ui::kit::closeRow(this, layout, QStringLiteral("cdmClose"));
    resize(twips::toPixels(7500), twips::toPixels(5500));
    connect(cdmClose, &QPushButton::clicked, this, &frmProcedures::unload);
}

void frmProcedures::loadScreen() {
    // Both boxes are emptied before the first query, so a failing call cannot leave another
    // claim's procedures on view.
    txtWrittenProc->clear();
    txtICDProc->clear();
    db::Connection& c = db::shared();
    const db::Recordset written = c.call(QStringLiteral("Medic_GetWrittenProcedure"), {IdNum});
    // Without a row there is no field to read, and the box stays blank.
    if (!written.isEmpty()) txtWrittenProc->setPlainText(written.text(QStringLiteral("Procedures")));
    const db::Recordset coded = c.call(QStringLiteral("Medic_GetICDProcedure"), {IdNum});
    QString lines;
    for (int i = 0; i < coded.rowCount(); ++i) {
        const QString description = db::Recordset::toText(coded.at(i, QStringLiteral("Description"))).trimmed();
        // Each kept description ends in a line break, the last one too: "A ", "" and "B" give "A",
        // "B" and a closing empty line.
        if (!description.isEmpty()) lines += description + QLatin1Char('\n');
    }
    txtICDProc->setPlainText(lines);
}
