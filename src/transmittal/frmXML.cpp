// The electronic claims screen.
#include "frmXML.h"

#include "ClaimsData.h"
#include "Components.h"
#include "Connection.h"
#include "ElectronicClaimsData.h"
#include "ElectronicClaimsSettings.h"
#include "ElectronicClaimsWriter.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "ListGridWidths.h"
#include "Messages.h"
#include "TransmittalsData.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
const QString kTitle = QStringLiteral("Transmittal Report");

/// Shows a result in a list of two columns (headings and alignments from `format`, widths in twips);
/// a result without rows shows as one empty row.
void showRows(ListGrid* grid, const db::Recordset& rs, const QString& format, int width0, int width1) {
    // Painting stays off until the rows, headings and widths are all in place.
    grid->setRedraw(false);
    // The heading counts as a row, so this leaves one blank line. A caller can therefore go to row
    // 1 even when the result was empty, as fillTransmittals does.
    if (rs.isEmpty()) {
        grid->clearRows();
        grid->setRows(2);
    } else {
        grid->bind(rs);
    }
    grid->setCols(2);
    grid->setFormatString(format);
    grid->setColWidthTwips(0, width0);
    grid->setColWidthTwips(1, width1);
    widenToContents(*grid);  // a patient's name or a number is never cut
    grid->setRedraw(true);
}
}  // namespace

// Builds the two lists and the buttons only; MedicType and TransDate are set after construction,
// so reading data waits for loadScreen.
frmXML::frmXML(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmXML"));
    setWindowTitle(QStringLiteral("XML"));

    fraBatch = kit::frame(this, QStringLiteral("fraBatch"), QStringLiteral("Transmittal Number"));
    grdBatch = new ListGrid(fraBatch);
    grdBatch->setObjectName(QStringLiteral("grdBatch"));
    (new QVBoxLayout(fraBatch))->addWidget(grdBatch);

    Frame1 = kit::frame(this, QStringLiteral("Frame1"), QStringLiteral("Patient List"));
    grdPatient = new ListGrid(Frame1);
    grdPatient->setObjectName(QStringLiteral("grdPatient"));
    (new QVBoxLayout(Frame1))->addWidget(grdPatient);

    chkShowAll = kit::checkBox(this, QStringLiteral("chkShowAll"), QStringLiteral("Show All"));
    chkSelectAll = kit::checkBox(this, QStringLiteral("chkSelectAll"), QStringLiteral("Select All"));
    cmdGenerateXML = kit::button(this, QStringLiteral("cmdGenerateXML"), QStringLiteral("GENERATE XML"));
    Command1 = kit::button(this, QStringLiteral("Command1"), QStringLiteral("CLOSE"));

    auto* grids = new QHBoxLayout;
    grids->addWidget(fraBatch, 1);
    grids->addWidget(Frame1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShowAll);
    buttons->addWidget(chkSelectAll);
    buttons->addStretch();
    buttons->addWidget(cmdGenerateXML);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids);
    layout->addLayout(buttons);

    connect(grdBatch, &ListGrid::rowClicked, this, &frmXML::grdBatch_Click);
    connect(chkSelectAll, &QCheckBox::toggled, this, &frmXML::chkSelectAll_Click);
    connect(chkShowAll, &QCheckBox::toggled, this, &frmXML::chkShowAll_Click);
    connect(cmdGenerateXML, &QPushButton::clicked, this, &frmXML::cmdGenerateXML_Click);
    connect(Command1, &QPushButton::clicked, this, &ui::Screen::unload);
}

void frmXML::loadScreen() {
    {
        // Without the block, unticking would run chkShowAll_Click and load the list a first time
        // before Form_Load does. The braces end the block before the loading starts.
        const QSignalBlocker block(chkShowAll);
        chkShowAll->setChecked(false);
    }
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// The key under which the selection is stored, counted and read back. Trimming it here keeps the
// calls in agreement.
QString frmXML::user() const { return CurrentUser().EmployeeCode().trimmed(); }

// Grid rows count the heading and model rows don't, so grid row 1 is model row 0. A row outside
// the list counts as not ticked.
bool frmXML::isTicked(int row) const {
    if (row <= 0 || row >= grdBatch->Rows()) return false;
    return grdBatch->model()->index(row - 1, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void frmXML::setTick(int row, bool ticked) { grdBatch->setCellChecked(row, 0, ticked); }

// Lists the transmittals, chooses a current one and shows its claims. It touches the ticks on the
// screen but not the stored selection, so Form_Load and chkShowAll_Click call ClearXmlSelection
// after it.
void frmXML::fillTransmittals(const std::optional<QString>& memberType) {
    // the numbers of the date in their order ("9" before "10"), each once
    const QDate day = dates::parseDate(TransDate);
    const db::Recordset rs =
        database::claims::transmittalNumbersOfPeriod(db::shared(), dates::periodStart(day), dates::periodEnd(day),
                                                     memberType, objectName() + QStringLiteral(".Form_Load"));
    showRows(grdBatch, rs, QStringLiteral("< |<Transmittal #"), 500, 1400);
    for (int row = 1; row < grdBatch->Rows(); ++row) setTick(row, false);
    // Falls back to the first line when the list has no current row.
    if (grdBatch->Row() <= 0) grdBatch->setRow(1);
    // Must be set before the next call, which takes the transmittal from this field and not from a
    // parameter.
    TransmittalNum = grdBatch->TextMatrix(grdBatch->Row(), 1);
    LoadTransmittalPatients();
}

void frmXML::Form_Load() {
    // The position counts from 0 and the code from 1: position 0 asks for type "1", position 2 for
    // type "3".
    fillTransmittals(QString::number(MedicType + 1));
    ClearXmlSelection();
}

// No member type means no filter, whereas Form_Load always passes one.
void frmXML::LoadTransmittalsAll() { fillTransmittals(std::nullopt); }

void frmXML::LoadTransmittalPatients() {
    const db::Recordset rs = database::claims::transmittalClaims(
        db::shared(), TransmittalNum, objectName() + QStringLiteral(".LoadTransmittalPatients"));
    showRows(grdPatient, rs, QStringLiteral("<Admission # |<Patient"), 1000, 3500);
}

// The selection exists twice, as ticks in the list and as the user's stored rows, and the file is
// made from the stored ones. This empties both, so that ticks left from an earlier visit can't get
// into a new file.
void frmXML::ClearXmlSelection() {
    // Remembered before the loop and put back after it, so the user's place in the list survives.
    const int current = grdBatch->Row();
    for (int row = 1; row < grdBatch->Rows(); ++row) setTick(row, false);
    if (current > 0) grdBatch->setRow(current);
    TransmittalNum = grdBatch->TextMatrix(grdBatch->Row(), 1);
    database::transmittals::clearXmlSelection(db::shared(), user(),
                                              objectName() + QStringLiteral(".ClearXmlSelection"));
    // unticking the box in code would only clear once more
    const QSignalBlocker block(chkSelectAll);
    chkSelectAll->setChecked(false);
}

// The tick is switched by hand here and each change is stored at once, because GenerateXmlFile
// asks the database and not the list.
void frmXML::grdBatch_Click(int row) {
    try {
        TransmittalNum = grdBatch->TextMatrix(row, 1);
        const QString caller = objectName() + QStringLiteral(".grdBatch_Click");
        // Unticking ends here without loading the patient list; only a newly ticked transmittal
        // has its claims shown.
        if (isTicked(row)) {
            setTick(row, false);
            database::transmittals::unselectXmlTransmittal(db::shared(), TransmittalNum, user(), caller);
            return;
        }
        setTick(row, true);
        database::transmittals::selectXmlTransmittal(db::shared(), TransmittalNum, user(), caller);
        LoadTransmittalPatients();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Unticking empties the whole selection. Ticking marks the rows on the screen and stores them with
// a single procedure call instead of one per row.
void frmXML::chkSelectAll_Click() {
    try {
        if (!chkSelectAll->isChecked()) {
            ClearXmlSelection();
            return;
        }
        const int current = grdBatch->Row();
        for (int row = 1; row < grdBatch->Rows(); ++row) setTick(row, true);
        if (current > 0) grdBatch->setRow(current);
        // The call has to cover the same transmittals as the list: all types with "Show All", else
        // the type the list was filled for. With MedicType 0 that is type "1".
        if (chkShowAll->isChecked())
            db::shared().call(QStringLiteral("Medicare..Medic_InsertXMLTransmittal"),
                              {TransDate, user(), QString(), 1});
        else
            db::shared().call(QStringLiteral("Medicare..Medic_InsertXMLTransmittal"),
                              {TransDate, user(), QString::number(MedicType + 1), 2});
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmXML::chkShowAll_Click() {
    try {
        if (chkShowAll->isChecked())
            LoadTransmittalsAll();
        else
            Form_Load();
        // A stored selection must not outlive the list it was ticked in. Form_Load clears it
        // already, LoadTransmittalsAll does not, so this call is needed for the "Show All" branch.
        // It also unticks "Select All".
        ClearXmlSelection();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

// Works the number out from the user and the date; the result is kept in the field as well as
// returned.
QString frmXML::LoadXmlNumberAll() {
    XMLNum = database::eclaims::fileNumber(db::shared(), user(), dates::parseDate(TransDate));
    return XMLNum;
}

// Reads the claims' lists, checks the file name, then writes through QSaveFile. Having no claims
// is reported by an exception, which both callers catch; a bad name or a failed write gives a
// message and false.
bool frmXML::writeFile(const QString& number, const db::Recordset& claims, int variant) {
    // the file is written as it is made: with no claim there is nothing to read and no file to start
    if (claims.rowCount() == 0) throw eclaims::NoClaimsError();
    db::Connection& c = db::shared();
    // each list of every claim in one call, not five calls a claim
    QStringList keys;
    // One key for each claim row, in the order of the rows.
    for (int i = 0; i < claims.rowCount(); ++i) keys << db::Recordset::toText(claims.at(i, QStringLiteral("PxID")));
    QMap<int, db::Recordset> byKind;
    // For 100 claims this makes 5 calls, not 500. The results are kept under their kind, and 5 is
    // not among the kinds.
    for (const int kind : {1, 2, 3, 4, 6})
        byKind[kind] = c.call(QStringLiteral("MEDICARE..MedicRep_PatientXML_Multiple"), {keys, QString::number(kind)});
    const eclaims::ListSource lists = eclaims::listsOf(byKind);

    const QString folder = eclaims::outputFolder();
    QDir().mkpath(folder);
    const QString name = QStringLiteral("XML") + number + QStringLiteral(".xml");
    // The cleaned path is compared with what was meant, both file name and folder. Number "12"
    // gives "XML12.xml" and passes; "../a" gives "XML../a.xml", whose last part is "a.xml", so it
    // is refused before a file is opened.
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
    // a transmittal number is text a clerk may have typed: it names a file in the folder, never a path
    if (QFileInfo(path).fileName() != name || QFileInfo(path).path() != QDir::cleanPath(QDir(folder).absolutePath())) {
        ui::msg(QStringLiteral("The electronic transmittal number %1 cannot name a file.").arg(number),
                ui::Icon::Critical, kTitle);
        return false;
    }
    // the file carries the insurer account's password: its owner alone reads it; it replaces an older
    // file of the same name only once it is whole
    QSaveFile file(path);
    // The permissions are narrowed after opening and before the first byte. If either step fails,
    // nothing is written.
    bool whole =
        file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The claims arrive piece by piece. One short or failed write turns `whole` false, and the &&
    // then skips the pieces that follow. Should the writer throw, the QSaveFile is destroyed
    // uncommitted and an older file stays as it was.
    if (whole)
        eclaims::write(claims, lists, eclaims::fixedTexts(), eclaims::Variant(variant),
                       [&](const QByteArray& piece) { whole = whole && file.write(piece) == piece.size(); });
    // commit() is reached only when all pieces went in, because || stops at the first true
    // operand.
    if (!whole || !file.commit()) {
        // Taken before cancelWriting, which would put its own error text in its place.
        const QString reason = file.errorString();
        file.cancelWriting();
        ui::msg(QStringLiteral("The electronic claims file %1 could not be written: %2")
                    .arg(QDir::toNativeSeparators(path), reason),
                ui::Icon::Critical, kTitle);
        return false;
    }
    // Set once more on the final name, which exists only after the commit.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ui::msg(QStringLiteral("Record Saved !!!     "), ui::Icon::Information, kTitle);
    return true;
}

// Makes the file from the stored selection. The count comes first, so with nothing selected no
// number is worked out and the user is asked to choose.
bool frmXML::GenerateXmlFile() {
    try {
        if (database::transmittals::xmlSelectionCount(db::shared(), user(),
                                                      objectName() + QStringLiteral(".GenerateXmlFile")) == 0) {
            ui::msg(QStringLiteral("Please select a transmittal number."), ui::Icon::Information, kTitle);
            return false;
        }
        const QString number = LoadXmlNumberAll();
        // The procedure gets just the user and the date: it is the stored selection, not the ticks
        // on the screen, that decides which claims go in.
        return writeFile(number,
                         db::shared().call(QStringLiteral("MEDICARE..MedicRep_PatientXML_NEW"), {user(), TransDate}),
                         int(eclaims::Variant::Selection));
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
}

// Takes the claims by date alone, so neither ticks nor stored selection matter, and XMLNum is left
// unchanged.
bool frmXML::WriteXmlAll() {
    try {
        const db::Recordset claims =
            db::shared().call(QStringLiteral("MEDICARE..MedicRep_PatientXML_ALL"), {TransDate});
        // The number comes with the claim rows. The "1" for an empty result never names a file:
        // writeFile throws on zero rows before building the name, and the catch below shows the
        // message and returns false.
        const QString number = claims.isEmpty() ? QStringLiteral("1") : claims.text(QStringLiteral("XMLNum"));
        return writeFile(number, claims, int(eclaims::Variant::AllOfDate));
    } catch (const std::exception& e) {
        ui::showError(e);
        return false;
    }
}

// The result can be dropped, as GenerateXmlFile has already told the user how it ended.
void frmXML::cmdGenerateXML_Click() { GenerateXmlFile(); }
