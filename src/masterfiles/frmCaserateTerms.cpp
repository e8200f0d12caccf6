// "Philhealth Case Rate Terms and Conditions".
#include "frmCaserateTerms.h"

#include "CaseRateTerms.h"
#include "Components.h"
#include "Connection.h"
#include "CurrentUser.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"
#include "Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace terms = masterfiles::terms;

// Maintains the terms of one case rate, named by CCode and CaseType, which have to be set before
// loadScreen runs. The caption of cmdAdd is the state of the entry: "Add" stores a new term,
// "Save" updates the one loaded by a double click, and ClearTermEntry returns it to "Add". After a
// stored entry cmdAdd_Click runs opening() again, which reloads the list and locks the entry until
// cmdGo or another double click opens it. The labels are data as well: lblCCode and lblTermNum
// supply the keys for writing. Deletion takes its own path, behind a user validation and a
// question.
frmCaserateTerms::frmCaserateTerms(QWidget* parent) : ui::Screen(parent) {
    using namespace ui::kit;
    setObjectName(QStringLiteral("frmCaserateTerms"));
    setWindowTitle(QStringLiteral("Philhealth Case Rate Terms and Conditions"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lblCType = label(this, QString(), QStringLiteral("lblCType"));
    lblCCode = label(this, QString(), QStringLiteral("lblCCode"));
    lblTermNum = label(this, QString(), QStringLiteral("lblTermNum"));
    top->addWidget(lblCType);
    top->addWidget(lblCCode, 1);
    top->addWidget(lblTermNum);
    layout->addLayout(top);

    auto* listLayout = new QVBoxLayout;
    QGroupBox* fraList = frame(this, QStringLiteral("fraList"), QStringLiteral("List of Terms/Conditions"), listLayout);
    flxCaseRateTerms = new ListGrid(fraList);
    flxCaseRateTerms->setObjectName(QStringLiteral("flxCaseRateTerms"));
    listLayout->addWidget(flxCaseRateTerms);
    layout->addWidget(fraList, 1);

    auto* termsRow = new QHBoxLayout;
    FraTerms = frame(this, QStringLiteral("FraTerms"), QStringLiteral("Terms and Conditions"), termsRow);
    auto* ageRow = new QHBoxLayout;
    fraAge = frame(FraTerms, QStringLiteral("fraAge"), QStringLiteral("Age"), ageRow);
    cmbOption = new QComboBox(fraAge);
    cmbOption->setObjectName(QStringLiteral("cmbOption"));
    // setEditText, used throughout to show or empty the option, has an effect only on an editable
    // box.
    cmbOption->setEditable(true);
    txtAge = textBox(fraAge, QStringLiteral("txtAge"));
    ageRow->addWidget(cmbOption);
    ageRow->addWidget(txtAge);
    auto* hoursRow = new QHBoxLayout;
    fraHours = frame(FraTerms, QStringLiteral("fraHours"), QStringLiteral("Hours"), hoursRow);
    txtHours = textBox(fraHours, QStringLiteral("txtHours"));
    hoursRow->addWidget(txtHours);
    cmdAdd = button(FraTerms, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    termsRow->addWidget(fraAge, 2);
    termsRow->addWidget(fraHours, 1);
    termsRow->addWidget(cmdAdd);
    auto* statusRow = new QHBoxLayout;
    fraStatus = frame(this, QStringLiteral("fraStatus"), QStringLiteral("Status"), statusRow);
    chkAllowTerms = checkBox(fraStatus, QStringLiteral("chkAllowTerms"), QStringLiteral("Active"));
    statusRow->addWidget(chkAllowTerms);
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(FraTerms, 1);
    entryRow->addWidget(fraStatus);
    layout->addLayout(entryRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Two buttons read "Add": this one opens the entry for a new term, cmdAdd stores it.
    cmdGo = button(this, QStringLiteral("cmdGo"), QStringLiteral("Add"));
    cmdDelete = button(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    cmdCancel = button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    for (QPushButton* b : {cmdGo, cmdDelete, cmdCancel}) buttons->addWidget(b);
    layout->addLayout(buttons);
    ui::kit::entryOrder(
        {flxCaseRateTerms, cmbOption, txtAge, txtHours, cmdAdd, chkAllowTerms, cmdGo, cmdDelete, cmdCancel});
    ui::resizeWithinScreen(this, QSize(twips::toPixels(9000), twips::toPixels(6600)));
    // Hidden because it only keeps the number of the term being edited for terms::update.
    lblTermNum->setVisible(false);
    cmdAdd->setEnabled(false);

    connect(cmdGo, &QPushButton::clicked, this, &frmCaserateTerms::cmdGo_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmCaserateTerms::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmCaserateTerms::cmdDelete_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ui::Screen::unload);
    // activated comes only from the user's own choice, so filling or emptying the box in code does
    // not run cmbOption_Click.
    connect(cmbOption, &QComboBox::activated, this, [this] { cmbOption_Click(); });
    connect(flxCaseRateTerms, &ListGrid::rowDoubleClicked, this, [this] { flxCaseRateTerms_DblClick(); });

    comp::fields::limit(this, {{"txtAge"}, {"txtHours"}});
}

void frmCaserateTerms::loadScreen() {
    // Has to come before opening(), which reads this caption to decide whether cmdGo is enabled.
    cmdAdd->setText(QStringLiteral("Add"));
    // LoadTermOptions appends, so without this a second opening of the screen would show eight
    // options instead of four.
    cmbOption->clear();
    cmbOption->setEditText(QString());
    // An earlier choice of "All" may have left the age box disabled.
    txtAge->setEnabled(true);
    lblTermNum->clear();
    opening();
}

// The opening steps, run again after every accepted entry.
void frmCaserateTerms::opening() {
    // Disabling the frame also locks the option, age, hours and entry button inside it.
    FraTerms->setEnabled(false);
    lblTermNum->setVisible(false);
    // A failed load is reported and the remaining steps still run, so the screen ends up locked as
    // usual.
    try {
        LoadTermsGrid(CCode, CaseType);
    } catch (const std::exception& e) {
        ui::showError(e);
    }
    FormatGrid();
    LoadTermOptions();
    fraStatus->setEnabled(false);
    // A widget disabled by its own call stays so when its frame is enabled again; cmdGo_Click and
    // EnableTermEntry therefore enable it by name.
    cmdAdd->setEnabled(false);
    // Both callers have put the caption back to "Add" by now, so cmdGo becomes available.
    cmdGo->setEnabled(cmdAdd->text() != QLatin1String("Save"));
}

// Leaves exceptions to the caller, and each caller catches them. The rows are fetched before the
// grid is cleared, so a failed call keeps the old list.
void frmCaserateTerms::LoadTermsGrid(const QString& code, const QString& caseType) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_LoadCaseRateTerms"), {code, caseType});
    flxCaseRateTerms->Clear();
    flxCaseRateTerms->setFixedCols(1);
    flxCaseRateTerms->bind(rs);
    if (rs.isEmpty()) {
        // Leaves one blank row under the heading; the double click and delete handlers then read
        // an empty term number and stop.
        flxCaseRateTerms->setRows(2);
        txtAge->clear();
        txtHours->clear();
        cmbOption->setEditText(QString());
        chkAllowTerms->setChecked(false);
        // The trimmed code is more than a caption: cmdAdd_Click and cmdDelete_Click read it back
        // as the key.
        lblCCode->setText(code.trimmed());
        lblCType->setText(caseType.trimmed());
        return;
    }
    lblCCode->setText(CCode.trimmed());
    lblCType->setText(caseType.trimmed() + QStringLiteral(": "));
}

// The term number belongs in column 1, where the double click and delete handlers read it.
void frmCaserateTerms::FormatGrid() {
    flxCaseRateTerms->setFormatString(QStringLiteral("|^No. |^Age   |^Terms      |^Hours     |^Status          "));
}

void frmCaserateTerms::LoadTermOptions() {
    // Adding the first item to an empty box makes it current and overwrites the edit text, so the
    // text is saved here and put back after the loop.
    const QString typed = cmbOption->currentText();
    for (int n = 1; n <= 4; ++n) cmbOption->addItem(terms::optionText(n), n);
    cmbOption->setEditText(typed);
}

// A choice in the option box: "All" takes no age.
void frmCaserateTerms::cmbOption_Click() {
    if (cmbOption->currentText() == QLatin1String("All")) {
        // Emptied before it is locked, so that the entry built by cmdAdd_Click carries no age for
        // "All".
        txtAge->clear();
        txtAge->setEnabled(false);
    } else {
        txtAge->setEnabled(true);
        txtHours->setFocus();
    }
}

// Opens the entry for a new term. If a term was being edited, ClearTermEntry turns the caption
// back to "Add", and what is typed next is inserted, not written over that term.
void frmCaserateTerms::cmdGo_Click() {
    FraTerms->setEnabled(true);
    fraStatus->setEnabled(true);
    cmdAdd->setEnabled(true);
    ClearTermEntry();
}

// Leaves the option text, lblTermNum and termStamp_ alone; with the caption at "Add" cmdAdd_Click
// does not use the last two.
void frmCaserateTerms::ClearTermEntry() {
    txtAge->clear();
    txtHours->clear();
    chkAllowTerms->setChecked(false);
    cmdAdd->setText(QStringLiteral("Add"));
}

// Enabling the frames alone would not do, since txtAge and cmdAdd may have been disabled by calls
// of their own. The casts give the list one common element type.
void frmCaserateTerms::EnableTermEntry() {
    for (QWidget* w : {static_cast<QWidget*>(fraAge), static_cast<QWidget*>(fraHours), static_cast<QWidget*>(fraStatus),
                       static_cast<QWidget*>(FraTerms), static_cast<QWidget*>(txtAge), static_cast<QWidget*>(txtHours),
                       static_cast<QWidget*>(cmbOption), static_cast<QWidget*>(cmdAdd)})
        w->setEnabled(true);
}

void frmCaserateTerms::flxCaseRateTerms_DblClick() {
    // With no row selected, or the heading, row 1 is taken, so the heading text is never read as a
    // number.
    const QString termNum = flxCaseRateTerms->TextMatrix(std::max(1, flxCaseRateTerms->Row()), 1).trimmed();
    if (termNum.isEmpty()) return;
    if (!ui::yesNo(QStringLiteral("Do you want to update this Term/Condition?"), QStringLiteral("Message"),
                   ui::Icon::None)) {
        // Answering no also ends an edit begun earlier: the next entry is stored as a new term.
        cmdAdd->setText(QStringLiteral("Add"));
        return;
    }
    try {
        // Loaded before the caption changes, so an error leaves the entry in the mode it had.
        LoadTermInfo(CCode, CaseType, termNum.toInt());
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    cmdAdd->setText(QStringLiteral("Save"));
    EnableTermEntry();
}

// Fills the entry from one term and records its number and stamp, which terms::update later needs
// as a pair.
void frmCaserateTerms::LoadTermInfo(const QString& code, const QString& caseType, int termNum) {
    const db::Recordset rs =
        db::shared().call(QStringLiteral("Medicare..Medic_LoadCaseRateTermInfo"), {code, caseType, termNum});
    if (rs.isEmpty()) {
        txtAge->clear();
        txtHours->clear();
        cmbOption->setEditText(QString());
        chkAllowTerms->setChecked(false);
        return;
    }
    const int age = rs.integer(QStringLiteral("Age")), hours = rs.integer(QStringLiteral("hours"));
    // Zero is shown as an empty box: age 0 with hours 24 gives a blank age and "24".
    txtAge->setText(age == 0 ? QString() : QString::number(age));
    txtHours->setText(hours == 0 ? QString() : QString::number(hours));
    const QString option = terms::optionText(rs.integer(QStringLiteral("Terms")));
    if (!option.isEmpty()) cmbOption->setEditText(option);
    chkAllowTerms->setChecked(rs.flag(QStringLiteral("StatusTerms")));
    lblTermNum->setText(rs.text(QStringLiteral("No")));
    termStamp_ = terms::stamp(db::shared(), code, rs.integer(QStringLiteral("No")));
}

// The entry button: a new term ("Add") or the edited one ("Save").
void frmCaserateTerms::cmdAdd_Click() {
    terms::Entry e{cmbOption->currentText(), txtAge->text(), txtHours->text(), chkAllowTerms->isChecked()};
    // Missing fields are reported before number problems; in both cases the entry stays as typed.
    if (!terms::accepted(e)) {
        ui::msg(QStringLiteral("Please fill out necessary fields"), ui::Icon::None);
        return;
    }
    if (const std::optional<QString> problem = terms::numberProblem(e)) {
        ui::msg(*problem, ui::Icon::None);
        return;
    }
    const QString user = CurrentUser().EmployeeCode();
    const QString code = lblCCode->text().trimmed();
    try {
        // The mode is compared as text, so a new wording or an added "&" would have to be made in
        // each place that sets or tests the caption.
        if (cmdAdd->text() == QLatin1String("Add")) {
            terms::add(db::shared(), code, e, user);
            ui::msg(QStringLiteral("Successfully Added!"), ui::Icon::None);
            LoadTermsGrid(CCode, CaseType);
            ClearTermEntry();
        } else if (cmdAdd->text() == QLatin1String("Save")) {
            if (!terms::update(db::shared(), code, lblTermNum->text().trimmed().toInt(), e, termStamp_, user)) {
                ui::msg(QStringLiteral("This term was deleted at another workstation; nothing was updated."),
                        ui::Icon::None);
                // Returns ahead of the clearing and opening() below, so the typed values stay on
                // screen.
                return;
            }
            ui::msg(QStringLiteral("Successfully Updated!"), ui::Icon::None);
            LoadTermsGrid(CCode, CaseType);
            // Puts the caption back to "Add", which opening() needs to find in order to enable
            // cmdGo.
            ClearTermEntry();
        }
    } catch (const std::exception& ex) {
        ui::showError(ex);
        return;
    }
    // Removes the options before opening() appends them again, and starts the next entry without
    // one.
    cmbOption->clear();
    cmbOption->setEditText(QString());
    opening();
}

void frmCaserateTerms::cmdDelete_Click() {
    // always asked, whatever the installation's re-validation switch; no answer is no
    g().UserValidated = false;
    // The answer is read straight afterwards, so open() has to return only when the validation
    // screen is finished. The reset above keeps an earlier validation from counting for this
    // deletion.
    ui::screens().open(QStringLiteral("frmTransaction_UserValidation"),
                       {{QStringLiteral("Remarks"), QStringLiteral("Delete Term/Condition")}});
    if (!g().UserValidated) return;
    // Read by the same rule as for the double click: no selection means row 1, and the blank row
    // of an empty list leads to the message below.
    const QString termNum = flxCaseRateTerms->TextMatrix(std::max(1, flxCaseRateTerms->Row()), 1);
    if (termNum.isEmpty()) {
        ui::msg(QStringLiteral("Please select the data to be deleted."), ui::Icon::Information);
        return;
    }
    if (!ui::yesNo(QStringLiteral("Are you sure you want to delete this term or condition?"), QStringLiteral("WARNING"),
                   ui::Icon::Critical))
        return;
    try {
        terms::remove(db::shared(), lblCCode->text().trimmed(), termNum, CurrentUser().EmployeeCode());
        LoadTermsGrid(CCode, CaseType);
    } catch (const std::exception& e) {
        ui::showError(e);
        // After a failure the entry is kept as it was.
        return;
    }
    // The deleted term may be the one loaded for editing; the return to "Add" keeps its values
    // from being sent as an update.
    ClearTermEntry();
}
