// "Doctor's Philhealth Accreditation Build File".
#include "frmBuildFilePHICDoc.h"

#include "Components.h"
#include "CurrentUser.h"
#include "DoctorAccreditation.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace acc = masterfiles::accreditation;

namespace {
// Edits the accreditation number and validity dates of one doctor at a time, picked from a
// searchable list. Typing, or the Search button, refills the list through loadList; a confirmed
// double click copies the doctor's values into the entry fields and enables Save. cmdSave_Click
// gathers the fields again, has acc::refusal check them and hands them to acc::save. The hidden
// lblCode and stamp_ carry the doctor's code and change stamp from load to save, so both have to
// stem from the same load.
QDateEdit* picker(QWidget* parent, const QString& name) {
    auto* d = ui::kit::datePicker(parent, name);
    // The minimum is the very day that stands for "no date"; with a later minimum Qt would pull an
    // empty date up to that bound.
    d->setMinimumDate(dates::emptyDay());
    return d;
}
}  // namespace

frmBuildFilePHICDoc::frmBuildFilePHICDoc(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmBuildFilePHICDoc"));
    setWindowTitle(QStringLiteral("Doctor's Philhealth Accreditation Build File"));
    auto* layout = new QVBoxLayout(this);

    auto* searchRow = new QHBoxLayout;
    txtSearch = textBox(this, QStringLiteral("txtSearch"));
    chkByCode = checkBox(this, QStringLiteral("chkByCode"), QStringLiteral("By Code"));
    cmdSearch = button(this, QStringLiteral("cmdSearch0"), QStringLiteral("Search"));
    searchRow->addWidget(label(this, QStringLiteral("Search:")));
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(chkByCode);
    searchRow->addWidget(cmdSearch);
    layout->addLayout(searchRow);

    auto* listLayout = new QVBoxLayout;
    QGroupBox* list = frame(this, QStringLiteral("fraList"), QStringLiteral("List of Doctors"), listLayout);
    flxDocList = new ListGrid(list);
    flxDocList->setObjectName(QStringLiteral("flxDocList"));
    listLayout->addWidget(flxDocList);
    layout->addWidget(list, 1);

    auto* info = frame(this, QStringLiteral("fraInfo"), QStringLiteral("Doctor's Information"));
    lblName = label(info, QString(), QStringLiteral("lblName"));
    lblSpecialization = label(info, QString(), QStringLiteral("lblSpecialization"));
    lblCode = label(info, QString(), QStringLiteral("lblCode"));
    rows(info, {{QStringLiteral("Name :"), lblName}, {QStringLiteral("Specialization :"), lblSpecialization}});
    // The code is left out of the rows above and stays hidden; the label only keeps the loaded
    // doctor's code for cmdSave_Click.
    lblCode->hide();
    layout->addWidget(info);

    auto* details = frame(this, QStringLiteral("fraDetails"), QStringLiteral("Philhealth Accreditation Details"));
    auto* grid = new QGridLayout(details);
    mskbPhicAccreNum = textBox(details, QStringLiteral("mskbPhicAccreNum"));
    dpPHICValidStart = picker(details, QStringLiteral("dpPHICValidStart"));
    dpPHICValidEnd = picker(details, QStringLiteral("dpPHICValidEnd"));
    grid->addWidget(label(details, QStringLiteral("Accreditation No. :")), 0, 0);
    grid->addWidget(mskbPhicAccreNum, 0, 1, 1, 3);
    grid->addWidget(label(details, QStringLiteral("Validation Date :")), 1, 0);
    grid->addWidget(dpPHICValidStart, 1, 1);
    grid->addWidget(label(details, QStringLiteral("to")), 1, 2);
    grid->addWidget(dpPHICValidEnd, 1, 3);
    layout->addWidget(details);

    auto* note = new QHBoxLayout;
    note->addWidget(label(this, QStringLiteral("Note:")));
    note->addWidget(label(this, QStringLiteral("To update other details, please contact IT Personnel.")), 1);
    layout->addLayout(note);

    cmdSave = button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    commandRow(layout, {cmdSave, cmdCancel});

    entryOrder({txtSearch, chkByCode, cmdSearch, flxDocList, mskbPhicAccreNum, dpPHICValidStart, dpPHICValidEnd,
                cmdSave, cmdCancel});
    comp::fields::limit(this, {{"txtSearch"}, {"mskbPhicAccreNum", "Build_File.tbcoDoctor", "PhilHealthNum"}});

    // textChanged also fires when code changes the text, so clearing_ keeps clearDetails from
    // starting a query of its own.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        if (!clearing_) search();
    });
    connect(cmdSearch, &QPushButton::clicked, this, &frmBuildFilePHICDoc::search);
    // The view counts data rows from 0 while chooseRow counts the heading as row 0, so the first
    // doctor, index 0, becomes row 1.
    connect(flxDocList, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { chooseRow(index.row() + 1); });
    connect(cmdSave, &QPushButton::clicked, this, &frmBuildFilePHICDoc::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBuildFilePHICDoc::cmdCancel_Click);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(10500), twips::toPixels(8400)));
}

// clearDetails empties the search box without searching, so the list is filled once, by the
// explicit search().
void frmBuildFilePHICDoc::loadScreen() {
    clearDetails();
    search();
    cmdSearch->setEnabled(true);
}

// The six headings, the six widths and the loop bound go together. Column 0 gets no width; the
// code sits in column 1, where chooseRow reads it.
void frmBuildFilePHICDoc::layOutGrid() {
    flxDocList->setFormatString(QStringLiteral("|<Code |<Doctor Name |<Specialization |<PMCC |<Accreditation No."));
    const int widths[] = {0, 800, 3300, 1800, 1800, 2500};
    for (int c = 0; c < 6; ++c) flxDocList->setColWidthTwips(c, widths[c]);
}

// The query runs before the grid is cleared, so a failing one leaves the former rows in place.
// Save ends up disabled either way, and a doctor has to be chosen again after each new list.
void frmBuildFilePHICDoc::loadList(const QString& text, const QString& field) {
    try {
        const db::Recordset rs = acc::search(text, field);
        flxDocList->Clear();
        flxDocList->setFixedCols(1);
        // With no match only the heading row is left, and chooseRow then turns down any row.
        if (rs.isEmpty())
            flxDocList->setRows(1);
        else
            flxDocList->bind(rs);
        layOutGrid();
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    cmdSave->setEnabled(false);
}

// Ticking "By Code" does not search by itself; it counts from the next keystroke or click on
// Search.
void frmBuildFilePHICDoc::search() {
    loadList(txtSearch->text(), chkByCode->isChecked() ? QStringLiteral("Code") : QStringLiteral("Name"));
}

void frmBuildFilePHICDoc::clearDetails() {
    lblName->clear();
    lblSpecialization->clear();
    lblCode->clear();
    lblCode->hide();
    mskbPhicAccreNum->clear();
    dpPHICValidStart->setDate(dates::emptyDay());
    dpPHICValidEnd->setDate(dates::emptyDay());
    // clear() emits textChanged before it returns, so the flag has to enclose exactly this call.
    clearing_ = true;
    txtSearch->clear();
    clearing_ = false;
    cmdSave->setEnabled(false);
}

void frmBuildFilePHICDoc::chooseRow(int row) {
    // Row 0 is the heading; the bounds are checked before the cell is read.
    if (row < 1 || row >= flxDocList->Rows()) return;
    const QString code = flxDocList->TextMatrix(row, 1).trimmed();
    if (code.isEmpty()) return;
    if (!ui::yesNo(QStringLiteral("Do you want to update the Doctor's Information?"), QStringLiteral("Message"),
                   ui::Icon::None))
        return;
    try {
        const std::optional<acc::DoctorAccreditation> a = acc::load(code);
        // When load returns nothing, the fields, stamp_ and the state of Save stay as they were.
        if (!a) return;
        mskbPhicAccreNum->setText(a->number);
        // a date the master holds none of shows the empty day
        dpPHICValidEnd->setDate(a->validTo.isValid() ? a->validTo : dates::emptyDay());
        dpPHICValidStart->setDate(a->validFrom.isValid() ? a->validFrom : dates::emptyDay());
        lblName->setText(a->name);
        lblSpecialization->setText(a->specialization);
        lblCode->setText(a->code);
        // Goes back to acc::save together with the edited values of this doctor.
        stamp_ = a->stamp;
        cmdSave->setEnabled(true);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmBuildFilePHICDoc::cmdSave_Click() {
    acc::DoctorAccreditation a;
    a.code = lblCode->text().trimmed();
    a.number = mskbPhicAccreNum->text().trimmed();
    a.validFrom = dpPHICValidStart->date();
    a.validTo = dpPHICValidEnd->date();
    a.stamp = stamp_;
    // An empty text means the values are accepted. Otherwise the text is the message itself, and
    // the entry stays on screen to be corrected.
    if (const QString refused = acc::refusal(a.number, a.validFrom, a.validTo); !refused.isEmpty()) {
        ui::msg(refused, ui::Icon::None, QString());
        return;
    }
    try {
        acc::save(a, CurrentUser().EmployeeCode());
    } catch (const std::exception& e) {
        ui::showError(e);
        // Fields and Save are left as they are, so the user can try again without retyping.
        return;
    }
    ui::msg(QStringLiteral("Successfully Updated!"), ui::Icon::None, QString());
    clearDetails();
    // Empty text and field list all doctors; this is needed because clearDetails emptied the
    // search box silently.
    loadList(QString(), QString());
    txtSearch->setFocus();
}

// Drops the edits without asking and goes back to the full list; the screen stays open.
void frmBuildFilePHICDoc::cmdCancel_Click() {
    clearDetails();
    loadList(QString(), QString());
    txtSearch->setFocus();
}
