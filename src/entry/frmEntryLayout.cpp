// The new-format claim entry screen: its controls and their layout (the patient frame, the four tabs,
// the package and command row), built with the screen kit.
#include "frmEntry.h"

#include "EntryColumns.h"
#include "Fit.h"
#include "Formats.h"
#include "GridEntry.h"
#include "Kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using ui::kit::button;
using ui::kit::frame;
using ui::kit::label;

namespace {

/// Builds the controls of one frame and keeps them for the reset to the design state.
struct Maker {
    QList<QLineEdit*>& texts;
    QList<QCheckBox*>& checks;
    QList<QList<QRadioButton*>>& groups;
    QList<QDateTimeEdit*>& dates;

    QLineEdit* text(QWidget* parent, const QString& name, int maxLength = 0) {
        QLineEdit* box = ui::kit::textBox(parent, name, maxLength);
        texts << box;
        return box;
    }
    QCheckBox* check(QWidget* parent, const QString& name, const QString& caption) {
        QCheckBox* box = ui::kit::checkBox(parent, name, caption);
        checks << box;
        return box;
    }
    QDateTimeEdit* date(QWidget* parent, const QString& name, const char* format = "MM/dd/yyyy") {
        auto* box = new QDateTimeEdit(parent);
        box->setObjectName(name);
        box->setDisplayFormat(QLatin1String(format));
        box->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        box->setDateTime(frmEntry::emptyDate());
        dates << box;
        return box;
    }
    template <size_t N>
    void options(std::array<QRadioButton*, N>& group, QWidget* parent, const QStringList& names,
                 const QStringList& captions) {
        QList<QRadioButton*> list;
        for (size_t i = 0; i < N; ++i) {
            group[i] = ui::kit::option(parent, names.value(int(i)), captions.value(int(i)));
            list << group[i];
        }
        groups << list;
    }
};

QStringList numbered(const QString& name, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << name + QString::number(i);
    return out;
}

template <size_t N>
void line(QWidget* frame, const std::array<QRadioButton*, N>& group, QWidget* extra = nullptr) {
    auto* box = new QHBoxLayout(frame);
    for (QRadioButton* b : group) box->addWidget(b);
    if (extra) box->addWidget(extra);
    box->addStretch();
}

}  // namespace

QDateTime frmEntry::emptyDate() { return QDateTime(QDate(1900, 1, 1), QTime(0, 0)); }

frmEntry::frmEntry(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmEntry"));
    setWindowTitle(QStringLiteral("Medicare Data Entry"));
    ui::resizeWithinScreen(this, QSize(twips::toPixels(14600), twips::toPixels(10400)));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    layout->addWidget(top);
    stMed = new QTabWidget(this);
    stMed->setObjectName(QStringLiteral("stMed"));
    layout->addWidget(stMed, 1);
    auto* bottom = new QWidget(this);
    layout->addWidget(bottom);

    buildHeader(top);
    buildTabs();
    buildBottom(bottom);
    setReadingOrder();
    connectHandlers();
    resetControls();
    entry::limitColumns(this);
}

void frmEntry::buildHeader(QWidget* top) {
    Maker m{texts_, checks_, optionGroups_, dates_};
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    fraPatInfo = frame(top, QStringLiteral("fraPatInfo"), QStringLiteral("&Patient Information"));
    topLayout->addWidget(fraPatInfo, 1);
    // each box takes its column's width (EntryColumns.cpp)
    for (int i = 0; i < 10; ++i) txtPatInfo[i] = m.text(fraPatInfo, QStringLiteral("txtPatInfo%1").arg(i));
    txtPatInfo[0]->setReadOnly(true);
    txtPatInfo[1]->setReadOnly(true);
    txtPatInfo[6]->setEnabled(false);
    cmdFindZip = button(fraPatInfo, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    cmdFindZip->setMaximumWidth(cmdFindZip->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    auto* ageArrows = new QWidget(fraPatInfo);
    ageArrows->setObjectName(QStringLiteral("UpDownAge"));
    {
        auto* h = new QHBoxLayout(ageArrows);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        UpDownAgeUp = new QToolButton(ageArrows);
        UpDownAgeUp->setObjectName(QStringLiteral("UpDownAgeUp"));
        UpDownAgeUp->setArrowType(Qt::UpArrow);
        UpDownAgeUp->setAccessibleName(QStringLiteral("Age up"));
        UpDownAgeUp->setToolTip(QStringLiteral("Add one to the age"));
        UpDownAgeDown = new QToolButton(ageArrows);
        UpDownAgeDown->setObjectName(QStringLiteral("UpDownAgeDown"));
        UpDownAgeDown->setArrowType(Qt::DownArrow);
        UpDownAgeDown->setAccessibleName(QStringLiteral("Age down"));
        UpDownAgeDown->setToolTip(QStringLiteral("Take one from the age"));
        for (QToolButton* b : {UpDownAgeUp, UpDownAgeDown}) {
            b->setFocusPolicy(Qt::NoFocus);
            h->addWidget(b);
        }
    }
    dtpAdm = m.date(fraPatInfo, QStringLiteral("dtpAdm"));
    dpAdmTime = m.date(fraPatInfo, QStringLiteral("dpAdmTime"), "HH:mm:ss");
    dtpDcr = m.date(fraPatInfo, QStringLiteral("dtpDcr"));
    dpDcrTime = m.date(fraPatInfo, QStringLiteral("dpDcrTime"), "HH:mm:ss");
    Frame3 = frame(fraPatInfo, QStringLiteral("Frame3"), QStringLiteral("Conf."));
    txtDays = m.text(Frame3, QStringLiteral("txtDays"));
    lblPatInfo14 = label(Frame3, QStringLiteral("Days"), QStringLiteral("lblPatInfo14"));
    {
        auto* h = new QHBoxLayout(Frame3);
        h->addWidget(txtDays);
        h->addWidget(lblPatInfo14);
    }
    cmbType = new QComboBox(fraPatInfo);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    chkFiled = m.check(fraPatInfo, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));

    fraSex = frame(fraPatInfo, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    std::array<QRadioButton*, 2> sex{};
    m.options(sex, fraSex, {QStringLiteral("optPatMale"), QStringLiteral("optPatFemale")},
              {QStringLiteral("Male"), QStringLiteral("Female")});
    optPatMale = sex[0];
    optPatFemale = sex[1];
    line(fraSex, sex);
    fraRelationship = frame(fraPatInfo, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"));
    m.options(optRel, fraRelationship, numbered(QStringLiteral("optRel"), 4),
              {QStringLiteral("Self"), QStringLiteral("Spouse"), QStringLiteral("Child"), QStringLiteral("Parent")});
    line(fraRelationship, optRel);
    fraCondition = frame(fraPatInfo, QStringLiteral("fraCondition"), QStringLiteral("&Condition"));
    m.options(optCondition, fraCondition, numbered(QStringLiteral("optCondition"), 2),
              {QStringLiteral("Discharged"), QStringLiteral("Expired")});
    line(fraCondition, optCondition);
    fraCase = frame(fraPatInfo, QStringLiteral("fraCase"), QStringLiteral("Cas&e"));
    m.options(optCase, fraCase, numbered(QStringLiteral("optCase"), 4),
              {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    line(fraCase, optCase);
    fraPTB = frame(fraPatInfo, QStringLiteral("fraPTB"), QStringLiteral("&PTB"));
    std::array<QRadioButton*, 2> ptb{};
    m.options(ptb, fraPTB, {QStringLiteral("optPTBYes"), QStringLiteral("optPTBNo")},
              {QStringLiteral("Yes"), QStringLiteral("No")});
    optPTBYes = ptb[0];
    optPTBNo = ptb[1];
    chkCashMeds = m.check(fraPTB, QStringLiteral("chkCashMeds"), QStringLiteral("Cash Meds."));
    line(fraPTB, ptb, chkCashMeds);

    // three fields to a row, read row by row; each caption is its field's buddy
    auto* pat = new QGridLayout(fraPatInfo);
    auto* zipCell = new QHBoxLayout;
    zipCell->addWidget(txtPatInfo[5], 1);
    zipCell->addWidget(cmdFindZip);
    zipCell->addWidget(txtPatInfo[6], 3);
    auto* ageCell = new QHBoxLayout;
    ageCell->addWidget(txtPatInfo[7], 1);
    ageCell->addWidget(ageArrows);
    const struct {
        const char* caption;
        QWidget* field;
        QLayout* cell;
    } fields[] = {
        {"&Admission No.", txtPatInfo[0], nullptr},
        {"&Hospital No.", txtPatInfo[1], nullptr},
        {"T&ype", cmbType, nullptr},
        {"&Last Name", txtPatInfo[2], nullptr},
        {"&First Name", txtPatInfo[8], nullptr},
        {"&Middle Name", txtPatInfo[9], nullptr},
        {"&Street", txtPatInfo[3], nullptr},
        {"&Barangay", txtPatInfo[4], nullptr},
        {"&Zip Code", txtPatInfo[5], zipCell},
        {"A&ge", txtPatInfo[7], ageCell},
        {"Date Admi&tted", dtpAdm, nullptr},
        {"T&ime Admitted", dpAdmTime, nullptr},
        {nullptr, nullptr, nullptr},
        {"Date &Discharged", dtpDcr, nullptr},
        {"Tim&e Discharged", dpDcrTime, nullptr},
    };
    for (int i = 0; i < int(std::size(fields)); ++i) {
        const auto& f = fields[i];
        if (!f.field) continue;
        const int r = i / 3, c = (i % 3) * 2;
        auto* caption = new QLabel(QLatin1String(f.caption), fraPatInfo);
        caption->setBuddy(f.field);
        pat->addWidget(caption, r, c);
        if (f.cell)
            pat->addLayout(f.cell, r, c + 1);
        else
            pat->addWidget(f.field, r, c + 1);
    }
    pat->addWidget(Frame3, 3, 4);
    pat->addWidget(chkFiled, 4, 4);
    auto* opts = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(fraSex), static_cast<QWidget*>(fraRelationship), static_cast<QWidget*>(fraCondition),
          static_cast<QWidget*>(fraCase), static_cast<QWidget*>(fraPTB)})
        opts->addWidget(w);
    opts->addStretch();
    pat->addLayout(opts, 5, 0, 1, 6);
}

void frmEntry::buildTabs() {
    Maker m{texts_, checks_, optionGroups_, dates_};
    for (int i = 0; i < 4; ++i) {
        frmMain[i] = new QWidget;
        frmMain[i]->setObjectName(QStringLiteral("frmMain%1").arg(i));
    }
    // ---- 1. Member
    {
        QWidget* page = frmMain[0];
        auto* v = new QVBoxLayout(page);
        auto* h = new QHBoxLayout;
        v->addLayout(h);
        fraMember = frame(page, QStringLiteral("fraMember"), QStringLiteral("&Member Information"));
        h->addWidget(fraMember, 1);
        txtMemNumber = m.text(fraMember, QStringLiteral("txtMemNumber"), 20);
        cmdMemberList = button(fraMember, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
        const int lengths[] = {60, 60, 60, 4, 0, 60, 70, 60, 60};
        for (int i = 0; i < 9; ++i)
            if (i != 5 && i != 6) txtMember[i] = m.text(fraMember, QStringLiteral("txtMember%1").arg(i), lengths[i]);
        txtMember[4]->setEnabled(false);
        cmdMemFindZip = button(fraMember, QStringLiteral("cmdMemFindZip"), QStringLiteral("..."));
        dtpBday = m.date(fraMember, QStringLiteral("dtpBday"));
        lblTrackingNumber = label(fraMember, QStringLiteral("Tracking Number"), QStringLiteral("lblTrackingNumber"));
        auto* memberNumber = new QWidget(fraMember);
        {
            auto* row = new QHBoxLayout(memberNumber);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(txtMemNumber, 1);
            row->addWidget(cmdMemberList);
        }
        auto* memberZip = new QWidget(fraMember);
        {
            auto* row = new QHBoxLayout(memberZip);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(txtMember[3], 1);
            row->addWidget(cmdMemFindZip);
            row->addWidget(txtMember[4], 3);
        }
        ui::kit::rows(fraMember,
                      {{QStringLiteral("Philhealth #"), memberNumber},
                       {QStringLiteral("Last Name"), txtMember[0]},
                       {QStringLiteral("First Name"), txtMember[7]},
                       {QStringLiteral("Middle Name"), txtMember[8]},
                       {QStringLiteral("Street"), txtMember[1]},
                       {QStringLiteral("Barangay"), txtMember[2]},
                       {QStringLiteral("ZipCode"), memberZip},
                       {QStringLiteral("Birthdate"), dtpBday},
                       {QString(), lblTrackingNumber}},
                      2);
        auto* right = new QVBoxLayout;
        h->addLayout(right, 1);
        fraEmployer = frame(page, QStringLiteral("fraEmployer"), QStringLiteral("&Employer Information"));
        right->addWidget(fraEmployer);
        txtEmplrNumber = m.text(fraEmployer, QStringLiteral("txtEmplrNumber"), 20);
        cmdEmployerList = button(fraEmployer, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
        txtMember[5] = m.text(fraEmployer, QStringLiteral("txtMember5"), lengths[5]);
        txtMember[6] = m.text(fraEmployer, QStringLiteral("txtMember6"), lengths[6]);
        auto* employerNumber = new QWidget(fraEmployer);
        {
            auto* row = new QHBoxLayout(employerNumber);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(txtEmplrNumber, 1);
            row->addWidget(cmdEmployerList);
        }
        ui::kit::rows(fraEmployer, {{QStringLiteral("Employer #"), employerNumber},
                                    {QStringLiteral("Employer"), txtMember[5]},
                                    {QStringLiteral("Address"), txtMember[6]}});
        fraAdmType = frame(page, QStringLiteral("fraAdmType"), QStringLiteral("Update Admitting Medicare Type"));
        right->addWidget(fraAdmType);
        txtMedCode = m.text(fraAdmType, QStringLiteral("txtMedCode"));
        txtMedDescription = m.text(fraAdmType, QStringLiteral("txtMedDescription"));
        txtMedDescription->setReadOnly(true);
        cmdHelp = button(fraAdmType, QStringLiteral("cmdHelp"), QStringLiteral("..."));
        cmdUpdateMedicare = button(fraAdmType, QStringLiteral("cmdUpdateMedicare"), QStringLiteral("&Update"));
        {
            auto* row = new QHBoxLayout(fraAdmType);
            row->addWidget(txtMedCode);
            row->addWidget(cmdHelp);
            row->addWidget(txtMedDescription, 2);
            row->addWidget(cmdUpdateMedicare);
        }
        fraTrans = frame(page, QStringLiteral("fraTrans"), QStringLiteral("SSS - Transmittal Category"));
        right->addWidget(fraTrans);
        m.options(optOptions, fraTrans, numbered(QStringLiteral("optOptions"), 3),
                  {QStringLiteral("Employed"), QStringLiteral("Pensioner"), QStringLiteral("Self Employed")});
        line(fraTrans, optOptions);
        fraPayTo = frame(page, QStringLiteral("fraPayTo"), QString());
        right->addWidget(fraPayTo);
        m.options(optPayTo, fraPayTo, numbered(QStringLiteral("optPayTo"), 2),
                  {QStringLiteral("Pay to the Doctor"), QStringLiteral("Pay to the Chief")});
        line(fraPayTo, optPayTo);
        right->addStretch();
        v->addStretch();
        stMed->addTab(ui::scrolled(page), QStringLiteral("&1. Member"));
    }
    // ---- 2. Diagnosis
    {
        QWidget* page = frmMain[1];
        auto* v = new QVBoxLayout(page);
        fraAdmDx = frame(page, QStringLiteral("fraAdmDx"), QStringLiteral("&Admission Diagnosis"));
        txtAdmDx = m.text(fraAdmDx, QStringLiteral("txtAdmDx"));
        (new QHBoxLayout(fraAdmDx))->addWidget(txtAdmDx);
        v->addWidget(fraAdmDx);
        fraDx = frame(page, QStringLiteral("fraDx"), QStringLiteral("&Diagnosis"));
        geDx = new GridEntry(fraDx);
        geDx->setObjectName(QStringLiteral("geDx"));
        geDx->setMinimumHeight(twips::toPixels(3600));
        (new QVBoxLayout(fraDx))->addWidget(geDx);
        v->addWidget(fraDx, 1);
        auto* codes = new QWidget(page);
        txtIllnessCode = m.text(codes, QStringLiteral("txtIllnessCode"));
        txtRVS = m.text(codes, QStringLiteral("txtRVS"));
        cmdICDSearch = button(codes, QStringLiteral("cmdICDSearch"), QStringLiteral("&ICD10 Search Diagnosis"));
        cmdMedDiag = button(codes, QStringLiteral("cmdMedDiag"), QStringLiteral("&Medical Records Diagnosis"));
        auto* row = new QHBoxLayout(codes);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(QStringLiteral("Illness Code"), codes));
        row->addWidget(txtIllnessCode);
        row->addWidget(new QLabel(QStringLiteral("Relative Values Scale"), codes));
        row->addWidget(txtRVS);
        row->addStretch();
        row->addWidget(cmdICDSearch);
        row->addWidget(cmdMedDiag);
        v->addWidget(codes);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&2. Diagnosis"));
    }
    // ---- 3. Charges
    {
        QWidget* page = frmMain[2];
        auto* v = new QVBoxLayout(page);
        QGroupBox* fraCharges =
            frame(page, QStringLiteral("fraCharges"), QStringLiteral("&Actual Charges and Medicare Claim Entry"));
        geCharges = new GridEntry(fraCharges);
        geCharges->setObjectName(QStringLiteral("geCharges"));
        geCharges->setMinimumSize(twips::toPixels(11000), twips::toPixels(2400));
        (new QVBoxLayout(fraCharges))->addWidget(geCharges);
        v->addWidget(fraCharges);
        v->addWidget(new QLabel(QStringLiteral("Footer Remarks"), page));
        txtFooter = new QPlainTextEdit(page);
        txtFooter->setObjectName(QStringLiteral("txtFooter"));
        txtFooter->setTabChangesFocus(true);
        txtFooter->setMaximumHeight(twips::toPixels(1200));
        v->addWidget(txtFooter);
        v->addStretch();
        stMed->addTab(ui::scrolled(page), QStringLiteral("&3. Charges"));
    }
    // ---- 4. Doctors
    {
        QWidget* page = frmMain[3];
        auto* v = new QVBoxLayout(page);
        fraDoctors = frame(page, QStringLiteral("fraDoctors"),
                           QStringLiteral("&Physicians / Surgeons / Anesthesiologist Entry"));
        geDoctors = new GridEntry(fraDoctors);
        geDoctors->setObjectName(QStringLiteral("geDoctors"));
        geDoctors->setMinimumSize(twips::toPixels(12000), twips::toPixels(4200));
        (new QVBoxLayout(fraDoctors))->addWidget(geDoctors);
        v->addWidget(fraDoctors, 1);
        cmdServicesEntry = button(page, QStringLiteral("cmdServicesEntry"), QStringLiteral("Services"));
        cmdOrder = button(page, QStringLiteral("cmdOrder"), QStringLiteral("Update Order"));
        Command1 = button(page, QStringLiteral("Command1"), QStringLiteral("&Medical Records Procedures"));
        auto* row = new QHBoxLayout;
        row->addWidget(cmdServicesEntry);
        row->addWidget(cmdOrder);
        row->addStretch();
        row->addWidget(Command1);
        v->addLayout(row);
        stMed->addTab(ui::scrolled(page), QStringLiteral("&4. Doctors"));
    }
}

void frmEntry::buildBottom(QWidget* bottom) {
    Maker m{texts_, checks_, optionGroups_, dates_};
    auto* v = new QVBoxLayout(bottom);
    v->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    v->addLayout(first);
    first->addWidget(new QLabel(QStringLiteral("Case Type"), bottom));
    cmbPackage = new QComboBox(bottom);
    cmbPackage->setObjectName(QStringLiteral("cmbPackage"));
    cmbPackage->setMinimumWidth(twips::toPixels(3000));
    cmbPackage->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    first->addWidget(cmbPackage);
    cmbPackageID = new QComboBox(bottom);
    cmbPackageID->setObjectName(QStringLiteral("cmbPackageID"));
    cmbPackageID->hide();
    chkMaternity = m.check(bottom, QStringLiteral("chkMaternity"), QStringLiteral("Maternity Care Package"));
    chkrefile = m.check(bottom, QStringLiteral("chkrefile"), QStringLiteral("Tag Refiled"));
    first->addWidget(chkMaternity);
    first->addWidget(chkrefile);
    fraPayService = frame(bottom, QStringLiteral("fraPayService"), QString());
    m.options(optPayService, fraPayService, numbered(QStringLiteral("optPayService"), 2),
              {QStringLiteral("PAY"), QStringLiteral("SERVICE")});
    line(fraPayService, optPayService);
    first->addWidget(fraPayService);
    first->addStretch();

    fraPrint = frame(bottom, QStringLiteral("fraPrint"), QStringLiteral("Print Option"));
    // each group of options in a box of its own: they are exclusive within it
    auto* mode = new QWidget(fraPrint);
    auto* variant = new QWidget(fraPrint);
    m.options(OptPrint, mode, numbered(QStringLiteral("OptPrint"), 2),
              {QStringLiteral("Pre-printed"), QStringLiteral("Printed")});
    line(mode, OptPrint);
    m.options(optHemo, variant, numbered(QStringLiteral("optHemo"), 3),
              {QStringLiteral("#1"), QStringLiteral("#2"), QStringLiteral("#3")});
    line(variant, optHemo);
    chkHideDoctor = m.check(fraPrint, QStringLiteral("chkHideDoctor"), QStringLiteral("Hide Doctor"));
    chkprintTrackingNumberForm2 =
        m.check(fraPrint, QStringLiteral("chkprintTrackingNumberForm2"), QStringLiteral("w/ Tracking Number"));
    cmdPrint = button(fraPrint, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    Command3 = button(fraPrint, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    {
        auto* h = new QHBoxLayout(fraPrint);
        for (QWidget* w :
             {mode, variant, static_cast<QWidget*>(chkHideDoctor), static_cast<QWidget*>(chkprintTrackingNumberForm2),
              static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(Command3)})
            h->addWidget(w);
    }
    v->addWidget(fraPrint);
    fraWait = frame(this, QStringLiteral("fraWait"), QStringLiteral("Please Wait... Connecting to internet database."));
    fraWait->setMinimumSize(twips::toPixels(5000), twips::toPixels(600));

    auto* commands = new QHBoxLayout;
    v->addLayout(commands);
    lblStatus = label(bottom, QString(), QStringLiteral("lblStatus"));
    commands->addWidget(lblStatus, 1);
    cmdSave = button(bottom, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPrintClaim = button(bottom, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdChkMDR = button(bottom, QStringLiteral("cmdChkMDR"), QStringLiteral("E-Claims"));
    cmdCharges = button(bottom, QStringLiteral("cmdCharges"), QStringLiteral("Print &Charges"));
    cmdCancel = button(bottom, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    for (QPushButton* b : {cmdSave, cmdPrintClaim, cmdChkMDR, cmdCharges, cmdCancel}) commands->addWidget(b);
}

void frmEntry::setReadingOrder() {
    QList<QWidget*> order{txtPatInfo[0], txtPatInfo[1], cmbType,       txtPatInfo[2], txtPatInfo[8], txtPatInfo[9],
                          txtPatInfo[3], txtPatInfo[4], txtPatInfo[5], cmdFindZip,    txtPatInfo[7], dtpAdm,
                          dpAdmTime,     txtDays,       dtpDcr,        dpDcrTime,     chkFiled};
    for (QRadioButton* b : {optPatMale, optPatFemale}) order << b;
    for (QRadioButton* b : optRel) order << b;
    for (QRadioButton* b : optCondition) order << b;
    for (QRadioButton* b : optCase) order << b;
    order << optPTBYes << optPTBNo << chkCashMeds << stMed;
    // the member page: the member, the employer (number, list, name, address), then the admitting type
    order << txtMemNumber << cmdMemberList << txtMember[0] << txtMember[7] << txtMember[8] << txtMember[1]
          << txtMember[2] << txtMember[3] << cmdMemFindZip << dtpBday << txtEmplrNumber << cmdEmployerList
          << txtMember[5] << txtMember[6] << txtMedCode << cmdHelp << txtMedDescription << cmdUpdateMedicare;
    for (QRadioButton* b : optOptions) order << b;
    for (QRadioButton* b : optPayTo) order << b;
    order << txtAdmDx << geDx << txtIllnessCode << txtRVS << cmdICDSearch << cmdMedDiag;
    order << geCharges << txtFooter;
    order << geDoctors << cmdServicesEntry << cmdOrder << Command1;
    order << cmbPackage << chkMaternity << chkrefile;
    for (QRadioButton* b : optPayService) order << b;
    order << cmdSave << cmdPrintClaim << cmdChkMDR << cmdCharges << cmdCancel;
    ui::kit::entryOrder(order);
}
