// Maternity Care Package: the controls, the loading, the save and print.
#include "frmMaternity.h"

#include "ClaimKey.h"
#include "Components.h"
#include "CurrentUser.h"
#include "Errors.h"
#include "FieldLimits.h"
#include "Fit.h"
#include "Formats.h"
#include "Keys.h"
#include "Kit.h"
#include "Messages.h"
#include "PatientStore.h"
#include "PersonName.h"
#include "frmTransaction_UserValidation.h"
#include "mdlMembers.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {

// The position of a caption is also the number of its check box and of its flag in the record: "d.
// Placenta previa" at index 3 is chkObstetric3 and obstetricRisk[3]. Reordering this list would
// show saved flags beside the wrong captions. prenatalPage() reads nine entries.
const char* const kObstetric[] = {"a. Multiple pregnancy",
                                  "b. Ovarian cyst",
                                  "c. Myoma uteri",
                                  "d. Placenta previa",
                                  "e. History of 3 miscarriages",
                                  "f. History of stillbirth",
                                  "g. History of pre-eclampsia",
                                  "h. History of eclampsia",
                                  "i. Premature contraction"};
// Tied by index to chkMedSurg and medSurgRisk, eleven entries. Captions g, h and i have the same
// wording as in kObstetric but belong to check boxes of their own, so ticking one does not tick
// the other.
const char* const kMedSurg[] = {"a. Hypertension",
                                "b. Heart Disease",
                                "c. Diabetes",
                                "d. Thyroid Disorder",
                                "e. Obesity",
                                "f. Moderate to severe asthma",
                                "g. History of pre-eclampsia",
                                "h. History of eclampsia",
                                "i. Premature contraction",
                                "j. History of previous cesarian section",
                                "k. History of uterine myomectomy"};
// Seven captions, one per check box and remarks box. Those at indexes 2 and 3 are the two parts of
// item 15, whose heading is not in this list: postpartumPage() inserts it before index 2.
const char* const kPostpartum[] = {"13. Perineal wound care",
                                   "14. Signs of Maternal Postpartum Complications",
                                   "a. Breastfeeding and Nutrition",
                                   "b. Family Planning",
                                   "16. Provided family planning service to patient",
                                   "17. Referred to partner physician for Voluntary Surgical Sterilization",
                                   "18. Schedule the next postartum follow-up"};
// Starts at "2nd" because the first consultation has its own fields on the first tab. Index 0 of
// the follow-up arrays is therefore consultation 2, and index 10 is consultation 12.
// maternity::kVisits bounds the loop over this list, so it must not exceed eleven.
const char* const kOrdinals[] = {"2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th"};

// Packs widgets side by side so that they can share one grid cell. Each one is taken from its
// former parent and now belongs to the row, which is how the pickers created on the screen itself
// move onto their pages.
QWidget* inRow(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) {
        w->setParent(row);
        layout->addWidget(w);
    }
    // Takes up the spare width, so the widgets stay together at the left.
    layout->addStretch();
    return row;
}

}  // namespace

// Builds the whole screen once, in an order that matters: the pickers come first because the page
// builders place them, then the pages, which create the text and check boxes, and only then the
// lists that collect those boxes for capitals, the Enter key, entry order and length limits. No
// record is read here; loadScreen() does that once IdNum is set.
frmMaternity::frmMaternity(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmMaternity"));
    setWindowTitle(QStringLiteral("Maternity Care Package"));
    auto* layout = new QVBoxLayout(this);

    auto* header = new QGridLayout;
    QGroupBox* fraPatient =
        kit::frame(this, QStringLiteral("fraPatient"), QStringLiteral("Patient Information"), header);
    const char* captions[] = {"Name", "Admission Date", "Discharge Date", "Adm. #"};
    // Lays the four pairs out two to a row, caption then value: i = 3 gives row 1, caption in
    // column 2 and value in column 3. Index 0, the name, gets three times the minimum width of the
    // others.
    for (int i = 0; i < 4; ++i) {
        lblPatInfo[size_t(i)] = kit::label(fraPatient, QString(), QStringLiteral("lblPatInfo%1").arg(i));
        lblPatInfo[size_t(i)]->setMinimumWidth(twips::toPixels(i == 0 ? 4500 : 1500));
        header->addWidget(kit::label(fraPatient, QLatin1String(captions[i])), i / 2, (i % 2) * 2);
        header->addWidget(lblPatInfo[size_t(i)], i / 2, (i % 2) * 2 + 1);
    }
    layout->addWidget(fraPatient);

    // the date and time pickers, placed on their pages below
    const std::pair<QDateEdit**, const char*> datePickers[] = {{&dtpPrenatalDate, "dtpPrenatalDate"},
                                                               {&dtpLMPDate, "dtpLMPDate"},
                                                               {&dtpExpectedDeliveryDate, "dtpExpectedDeliveryDate"},
                                                               {&dtpDeliveryDate, "dtpDeliveryDate"},
                                                               {&dtpPostpartumDate, "dtpPostpartumDate"},
                                                               {&dtpDcrDate, "dtpDcrDate"}};
    // Each entry holds the address of a member pointer, so the loop fills the member itself. The
    // pickers are children of the screen for now and get their final parent when a page lays them
    // out.
    for (const auto& [slot, name] : datePickers) {
        *slot = new QDateEdit(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        (*slot)->setCalendarPopup(true);
    }
    for (const auto& [slot, name] :
         {std::pair{&dtpDeliveryTime, "dtpDeliveryTime"}, std::pair{&dtpDcrTime, "dtpDcrTime"}}) {
        *slot = new QTimeEdit(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setDisplayFormat(QStringLiteral("hh:mm"));
    }
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    // The page builders are called for their side effect too: each one sets the member pointers
    // for its boxes. All four must have run before the lists below are filled.
    tabs->addTab(ui::scrolled(prenatalPage()), QStringLiteral("PRENATAL CONSULTATION"));
    tabs->addTab(ui::scrolled(followUpPage()), QStringLiteral("PRENATAL CONSULTATION II"));
    tabs->addTab(ui::scrolled(deliveryPage()), QStringLiteral("DELIVERY OUTCOME"));
    tabs->addTab(ui::scrolled(postpartumPage()), QStringLiteral("POSTPARTUM CARE"));
    layout->addWidget(tabs, 1);

    // picture buttons known by their hints: no accelerators
    cmdSave = kit::button(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdSave->setToolTip(QStringLiteral("Save And Print"));
    cmdExit = kit::button(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    kit::commandRow(layout, {cmdSave, cmdExit});
    connect(cmdSave, &QPushButton::clicked, this, &frmMaternity::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMaternity::cmdExit_Click);

    // every text box: letters become capitals, and Enter sends a Tab (eventFilter)
    textBoxes_ << txtMenarcheAge;
    for (QLineEdit* b : txtObstetricHist) textBoxes_ << b;
    textBoxes_ << txtAdmDiagnosis;
    // Each pointer here stands for one measurement across all the follow-up visits, so the two
    // loops together add seven times eleven, or 77, boxes.
    for (const auto* row : {&txtVisitDate, &txtAOG, &txtWeight, &txtCR, &txtRR, &txtBP, &txtTemperature})
        for (QLineEdit* b : *row) textBoxes_ << b;
    textBoxes_ << txtObstetricIndex << txtAOGbyLMP << txtDeliveryManner << txtPresentation << txtfetalOutcome << txtSex
               << txtBirthWeight << txtAPGARScore;
    for (QLineEdit* b : txtPostPartumRemarks) textBoxes_ << b;
    // The line edits inside the date and time pickers are not in this list, so they get neither
    // the capitals nor the Enter handling.
    for (QLineEdit* b : textBoxes_) {
        ui::upperCaseInput(b);
        b->installEventFilter(this);
    }
    // the entry order (Tab, and Enter's Tab), tab by tab in reading order
    QList<QWidget*> order{dtpPrenatalDate, chkVitalSigns, chkAscertain, dtpLMPDate, txtMenarcheAge};
    for (QLineEdit* b : txtObstetricHist) order << b;
    for (QCheckBox* c : chkObstetric) order << c;
    for (QCheckBox* c : chkMedSurg) order << c;
    order << txtAdmDiagnosis << optYesNo[0] << optYesNo[1] << dtpExpectedDeliveryDate;
    // Goes along the table by measurement, not by visit: all eleven visit dates, then all eleven
    // AOG boxes, and so on, matching the rows on the page.
    for (const auto* row : {&txtVisitDate, &txtAOG, &txtWeight, &txtCR, &txtRR, &txtBP, &txtTemperature})
        for (QLineEdit* b : *row) order << b;
    order << dtpDeliveryDate << dtpDeliveryTime << txtObstetricIndex << txtAOGbyLMP << txtDeliveryManner
          << txtPresentation << txtfetalOutcome << txtSex << txtBirthWeight << txtAPGARScore << dtpPostpartumDate
          << dtpDcrDate << dtpDcrTime;
    // Alternates check box and remarks, so that each item is finished before the next one starts.
    for (int i = 0; i < 7; ++i) order << chkPostPartum[size_t(i)] << txtPostPartumRemarks[size_t(i)];
    order << cmdSave << cmdExit;
    kit::entryOrder(order);

    const char* t = "Medicare.tbMedMaternity";
    // Pairs each single box with the table column it is saved in, so that the limits follow the
    // column and not a number typed here. Boxes are found by object name, so renaming one on its
    // page means renaming it here.
    QList<comp::fields::Column> columns{
        {"txtMenarcheAge", t, "MenarcheAge"},       {"txtAdmDiagnosis", t, "AdmDiagnosis"},
        {"txtObstetricIndex", t, "ObstetricIndex"}, {"txtAOGbyLMP", t, "AOGbyLMP"},
        {"txtDeliveryManner", t, "DeliveryManner"}, {"txtPresentation", t, "Presentation"},
        {"txtfetalOutcome", t, "FetalOutcome"},     {"txtSex", t, "Sex"},
        {"txtBirthWeight", t, "BirthWeight"},       {"txtAPGARScore", t, "APGARScore"}};
    // A flat list of pairs: box name at an even index, column name at the odd index after it. It
    // is declared outside the block below because its buffers are still needed when the columns
    // are built and passed to limit().
    QList<QByteArray> names;
    {
        const char* groups[][2] = {{"txtObstetricHist", "ObstetricHist"},
                                   {"txtVisitDate", "VisitDate"},
                                   {"txtAOG", "AOG"},
                                   {"txtWeight", "Weight"},
                                   {"txtCR", "CR"},
                                   {"txtRR", "RR"},
                                   {"txtBP", "BP"},
                                   {"txtTemperature", "Temperature"},
                                   {"txtPostPartumRemarks", "PospartumRemarks"}};
        for (const auto& g : groups) {
            // The number of boxes in the group: 6 for the obstetric history, 7 for the postpartum
            // remarks and 11 for the visit rows. These must agree with the loops that create the
            // boxes.
            const int n = QByteArray(g[0]) == "txtObstetricHist"       ? 6
                          : QByteArray(g[0]) == "txtPostPartumRemarks" ? 7
                                                                       : 11;
            // Numbered boxes of a group share one column: txtCR0 to txtCR10 are all paired with
            // CR.
            for (int i = 0; i < n; ++i) names << QByteArray(g[0]) + QByteArray::number(i) << QByteArray(g[1]);
        }
    }
    // Steps by two to read the pairs back. Stopping at i + 1 < size keeps the second read inside
    // the list.
    for (qsizetype i = 0; i + 1 < names.size(); i += 2)
        columns.append(comp::fields::Column(names[i].constData(), t, names[i + 1].constData()));
    comp::fields::limit(this, columns);
    ui::resizeWithinScreen(this, QSize(twips::toPixels(13500), twips::toPixels(10000)));
}

// Builds the first tab. A caption is placed at row and its field at row++, so both land on the
// same line and the next item starts a new one; dropping or adding an increment shifts everything
// below. The page has no parent yet, so the caller must place it.
QWidget* frmMaternity::prenatalPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(kit::label(page, QStringLiteral("1. Initial Prenatal Consultation")), row, 0);
    grid->addWidget(dtpPrenatalDate, row++, 1);
    chkVitalSigns = kit::checkBox(page, QStringLiteral("chkVitalSigns"), QStringLiteral("a. Vital signs are normal"));
    grid->addWidget(chkVitalSigns, row++, 0, 1, 2);
    chkAscertain = kit::checkBox(page, QStringLiteral("chkAscertain"),
                                 QStringLiteral("b. Ascertain the present Pregnancy is low-Risk"));
    grid->addWidget(chkAscertain, row++, 0, 1, 2);
    grid->addWidget(kit::label(page, QStringLiteral("2. Clinical History and Physical Examiniation")), row++, 0, 1, 2);
    txtMenarcheAge = kit::textBox(page, QStringLiteral("txtMenarcheAge"));
    txtMenarcheAge->setFixedWidth(twips::toPixels(800));
    grid->addWidget(kit::label(page, QStringLiteral("c. Menstrual History")), row, 0);
    grid->addWidget(inRow(page, {kit::label(page, QStringLiteral("LMP")), dtpLMPDate,
                                 kit::label(page, QStringLiteral("Age of Menarche")), txtMenarcheAge}),
                    row++, 1);
    // Six boxes in the printed order: 0 follows G, 1 follows P, and 2 to 5 stand between the
    // brackets over the letters T, P, A and L. The record's obstetricHist uses the same indexes.
    for (int i = 0; i < 6; ++i) {
        txtObstetricHist[size_t(i)] = kit::textBox(page, QStringLiteral("txtObstetricHist%1").arg(i));
        txtObstetricHist[size_t(i)]->setFixedWidth(twips::toPixels(500));
    }
    grid->addWidget(kit::label(page, QStringLiteral("d. Obstetric History")), row, 0);
    grid->addWidget(
        inRow(page, {kit::label(page, QStringLiteral("G")), txtObstetricHist[0], kit::label(page, QStringLiteral("P")),
                     txtObstetricHist[1], kit::label(page, QStringLiteral("(")), txtObstetricHist[2],
                     kit::label(page, QStringLiteral(",")), txtObstetricHist[3], kit::label(page, QStringLiteral(",")),
                     txtObstetricHist[4], kit::label(page, QStringLiteral(",")), txtObstetricHist[5],
                     kit::label(page, QStringLiteral(")"))}),
        row++, 1);
    grid->addWidget(kit::label(page, QStringLiteral("T        P        A        L")), row++, 1, Qt::AlignCenter);

    auto* risks = new QGridLayout;
    // The frame is given its layout here and the loop fetches it back with layout(), so there is
    // no separate variable for it.
    QGroupBox* fraObstetric =
        kit::frame(page, QStringLiteral("fraObstetric"), QStringLiteral("3. Obstetric risk factors"), new QVBoxLayout);
    for (int i = 0; i < 9; ++i) {
        chkObstetric[size_t(i)] =
            kit::checkBox(fraObstetric, QStringLiteral("chkObstetric%1").arg(i), QLatin1String(kObstetric[i]));
        fraObstetric->layout()->addWidget(chkObstetric[size_t(i)]);
    }
    QGroupBox* fraMedSurg = kit::frame(page, QStringLiteral("fraMedSurg"),
                                       QStringLiteral("4. Medical/Surgical risk factors"), new QVBoxLayout);
    for (int i = 0; i < 11; ++i) {
        chkMedSurg[size_t(i)] =
            kit::checkBox(fraMedSurg, QStringLiteral("chkMedSurg%1").arg(i), QLatin1String(kMedSurg[i]));
        fraMedSurg->layout()->addWidget(chkMedSurg[size_t(i)]);
    }
    risks->addWidget(fraObstetric, 0, 0, Qt::AlignTop);
    risks->addWidget(fraMedSurg, 0, 1, Qt::AlignTop);
    // The two risk frames sit in a grid of their own, spanning both columns, so that their width
    // does not push the caption column out.
    grid->addLayout(risks, row++, 0, 1, 2);

    txtAdmDiagnosis = kit::textBox(page, QStringLiteral("txtAdmDiagnosis"));
    grid->addWidget(kit::label(page, QStringLiteral("5. Admitting Diagnosis")), row, 0);
    grid->addWidget(txtAdmDiagnosis, row++, 1);
    grid->addWidget(kit::label(page, QStringLiteral("6. Delivery Plan")), row++, 0, 1, 2);
    optYesNo[0] = kit::option(page, QStringLiteral("optYesNo0"), QStringLiteral("Yes"));
    optYesNo[1] = kit::option(page, QStringLiteral("optYesNo1"), QStringLiteral("No"));
    grid->addWidget(kit::label(page, QStringLiteral("a. Orientation to MCP/Availment of Benefits")), row, 0);
    grid->addWidget(inRow(page, {optYesNo[0], optYesNo[1]}), row++, 1);
    grid->addWidget(kit::label(page, QStringLiteral("b. Expected Date of delivery")), row, 0);
    grid->addWidget(inRow(page, {dtpExpectedDeliveryDate}), row++, 1);
    // After the last row++ this is the first unused row; giving it the stretch keeps the fields
    // together at the top when the tab is taller than its contents.
    grid->setRowStretch(row, 1);
    return page;
}

// Builds the follow-up table with measurements down and visits across. Column 0 holds the
// captions, so visit i sits in column i + 1.
QWidget* frmMaternity::followUpPage() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    QGroupBox* fra =
        kit::frame(page, QStringLiteral("fraFollowUp"), QStringLiteral("Follow-up Prenatal Consultation"), grid);
    outer->addWidget(fra);
    outer->addStretch();
    grid->addWidget(kit::label(fra, QStringLiteral("a. Prenatal Consultation No.")), 0, 0);
    for (int i = 0; i < maternity::kVisits; ++i)
        grid->addWidget(kit::label(fra, QLatin1String(kOrdinals[i])), 0, i + 1, Qt::AlignCenter);
    // Describes one table row. boxes points at the member array to fill, which lets a single loop
    // create all seven measurements.
    struct Row {
        const char* caption;
        const char* name;
        std::array<QLineEdit*, 11>* boxes;
    };
    const Row rows[] = {{"b. Date of visit ", "txtVisitDate", &txtVisitDate},
                        {"c. AOG in weeks", "txtAOG", &txtAOG},
                        {"d.1. Weight", "txtWeight", &txtWeight},
                        {"d.2. Cardiac Rate", "txtCR", &txtCR},
                        {"d.3. Respiratory Rate", "txtRR", &txtRR},
                        {"d.4. Blood Pressure", "txtBP", &txtBP},
                        {"d.5. Temperature", "txtTemperature", &txtTemperature}};
    // Row 0 already holds the visit numbers.
    int gridRow = 1;
    for (const Row& r : rows) {
        // The heading takes a grid row of its own before the first of the five vital-sign rows:
        // visit date is on row 1, AOG on 2, the heading on 3, weight on 4 and temperature on 8.
        if (QByteArray(r.name) == "txtWeight")
            grid->addWidget(kit::label(fra, QStringLiteral("d. Weight and Vital Signs")), gridRow++, 0);
        QString caption = QLatin1String(r.caption);
        if (QByteArray(r.name) == "txtVisitDate") caption += QStringLiteral("\n(mm/dd/yy)");
        grid->addWidget(kit::label(fra, caption), gridRow, 0);
        for (int i = 0; i < maternity::kVisits; ++i) {
            // The object name is the row's name plus the visit index, such as txtBP4. The
            // constructor builds the same names for the length limits, so the two must stay alike.
            QLineEdit* b = kit::textBox(fra, QLatin1String(r.name) + QString::number(i));
            b->setFixedWidth(twips::toPixels(900));
            // In a Qt input mask, 0 accepts a digit but does not require one, and the character
            // after the semicolon shows for blanks. An unused visit can thus stay empty, though
            // the slashes are still there; values() has to allow for that.
            if (QByteArray(r.name) == "txtVisitDate") b->setInputMask(QStringLiteral("00/00/00; "));
            (*r.boxes)[size_t(i)] = b;
            grid->addWidget(b, gridRow, i + 1);
        }
        ++gridRow;
    }
    return page;
}

// Builds the third tab, with the same row and row++ pairing as prenatalPage().
QWidget* frmMaternity::deliveryPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(kit::label(page, QStringLiteral("8. Date and Time of Delivery")), row, 0);
    grid->addWidget(inRow(page, {dtpDeliveryDate, dtpDeliveryTime}), row++, 1);
    grid->addWidget(kit::label(page, QStringLiteral("9. Maternal Outcome:")), row++, 0);
    // These four must be created before the loop below, because its pairs copy the pointers as
    // they are at that moment.
    txtObstetricIndex = kit::textBox(page, QStringLiteral("txtObstetricIndex"));
    txtAOGbyLMP = kit::textBox(page, QStringLiteral("txtAOGbyLMP"));
    txtDeliveryManner = kit::textBox(page, QStringLiteral("txtDeliveryManner"));
    txtPresentation = kit::textBox(page, QStringLiteral("txtPresentation"));
    for (auto [caption, box] :
         {std::pair{"Obstetric Index", txtObstetricIndex}, std::pair{"AOG by LMP", txtAOGbyLMP},
          std::pair{"Manner of Delivery", txtDeliveryManner}, std::pair{"Presentation", txtPresentation}}) {
        grid->addWidget(kit::label(page, QLatin1String(caption)), row, 0);
        grid->addWidget(box, row++, 1);
        // Adds a line under the AOG box and uses up a row for it: AOG is on row 3, this text on
        // row 4 and Manner of Delivery on row 5.
        if (box == txtAOGbyLMP) grid->addWidget(kit::label(page, QStringLiteral("Pregnancy Uterine,")), row++, 1);
    }
    grid->addWidget(kit::label(page, QStringLiteral("10. Birth Outcome:")), row++, 0);
    txtfetalOutcome = kit::textBox(page, QStringLiteral("txtfetalOutcome"));
    txtSex = kit::textBox(page, QStringLiteral("txtSex"));
    txtBirthWeight = kit::textBox(page, QStringLiteral("txtBirthWeight"));
    txtAPGARScore = kit::textBox(page, QStringLiteral("txtAPGARScore"));
    for (auto [caption, box] :
         {std::pair{"Fetal Outcome", txtfetalOutcome}, std::pair{"Sex", txtSex},
          std::pair{"Birth Weight (gms)", txtBirthWeight}, std::pair{"APGAR Score", txtAPGARScore}}) {
        grid->addWidget(kit::label(page, QLatin1String(caption)), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->addWidget(
        kit::label(page, QStringLiteral("11. Scheduled Postpartum follow-up consultation 1 week after delivery")), row,
        0);
    grid->addWidget(inRow(page, {dtpPostpartumDate}), row++, 1);
    grid->addWidget(kit::label(page, QStringLiteral("12. Date and Time of Discharge")), row, 0);
    grid->addWidget(inRow(page, {dtpDcrDate, dtpDcrTime}), row++, 1);
    grid->setRowStretch(row, 1);
    return page;
}

// Builds the last tab as a table of caption, check box and remarks, under a heading row.
QWidget* frmMaternity::postpartumPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(kit::label(page, QStringLiteral("done")), 0, 1);
    grid->addWidget(kit::label(page, QStringLiteral("Remarks")), 0, 2);
    int row = 1;
    for (int i = 0; i < 7; ++i) {
        // Item 15 is only a heading, so it takes a row but has no check box and no index. Items 0
        // and 1 are on rows 1 and 2, the heading on row 3, and items 2 to 6 on rows 4 to 8.
        if (i == 2) grid->addWidget(kit::label(page, QStringLiteral("15. Counselling and Education")), row++, 0);
        grid->addWidget(kit::label(page, QLatin1String(kPostpartum[i])), row, 0);
        chkPostPartum[size_t(i)] = kit::checkBox(page, QStringLiteral("chkPostPartum%1").arg(i), QString());
        txtPostPartumRemarks[size_t(i)] = kit::textBox(page, QStringLiteral("txtPostPartumRemarks%1").arg(i));
        grid->addWidget(chkPostPartum[size_t(i)], row, 1);
        grid->addWidget(txtPostPartumRemarks[size_t(i)], row++, 2);
    }
    // Only the remarks column grows when the window is widened.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    return page;
}

// Empties the screen before a record is shown. The pickers keep their dates and times, which are
// set later by showRecord() or loadScreen().
void frmMaternity::clearAll() {
    for (QLineEdit* b : findChildren<QLineEdit*>()) {
        // findChildren() searches all levels, so it also returns the editor inside each picker.
        // Its parent is the spin box, which is how it is recognised and left alone.
        if (qobject_cast<QAbstractSpinBox*>(b->parentWidget())) continue;
        b->clear();
    }
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    // With neither option chosen, values() reports benefitsAvailment as false, the same as for No.
    kit::setOption(optYesNo[0], false);
    kit::setOption(optYesNo[1], false);
    for (QLabel* l : lblPatInfo) l->clear();
    tabs->setCurrentIndex(0);
}

// Runs in a fixed order: clear, header, record. Without a record to show, the pickers are set to
// the current date and time; with one, the defaults are skipped so that they cannot overwrite what
// showRecord() has set.
void frmMaternity::loadScreen() {
    clearAll();
    // Stands for "no record loaded" until LoadMaternity() or a save puts a real stamp here;
    // values() sends it along with every save.
    stamp_ = -1;
    loadHeader();
    if (LoadMaternity()) return;
    // Read once, so that all the pickers agree even if midnight passes while they are being set.
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateEdit* d :
         {dtpPrenatalDate, dtpLMPDate, dtpExpectedDeliveryDate, dtpDeliveryDate, dtpPostpartumDate, dtpDcrDate})
        d->setDate(now.date());
    // Builds the time from hour and minute alone, since the pickers show no seconds: 14:37:52
    // becomes 14:37:00, and no hidden seconds reach the record.
    for (QTimeEdit* t : {dtpDeliveryTime, dtpDcrTime}) t->setTime(QTime(now.time().hour(), now.time().minute()));
}

// Fills the four header labels from the admission or the outpatient visit, depending on the kind
// of number in IdNum. If it cannot be opened, the labels stay blank from clearAll().
void frmMaternity::loadHeader() {
    comp::PatientStore& library = PatientLibrary();
    const auto name = [](const comp::PatientRecord& r) {
        return personname::display(r.Patient.LastName, r.Patient.FirstName, r.Patient.MiddleName);
    };
    if (claimkey::isInPatient(IdNum)) {
        comp::Admission& a = library.clsAdmission();
        if (!a.OpenAdmission(IdNum)) return;
        lblPatInfo[0]->setText(QLatin1Char(' ') + name(a));
        if (a.AdmissionDate.isValid()) lblPatInfo[1]->setText(QLatin1Char(' ') + dates::text(a.AdmissionDate));
        // The discharge date is looked up separately by IdNum, not taken from the admission opened
        // above. An empty answer leaves its label blank.
        const QString discharged = mdlMembers::GetDischargeDate(IdNum);
        if (!discharged.isEmpty()) lblPatInfo[2]->setText(QLatin1Char(' ') + discharged);
        lblPatInfo[3]->setText(QLatin1Char(' ') + a.IDNumber);
        return;
    }
    comp::OutPatientVisit& v = library.clsOutPatient();
    if (!v.OpenOutPatient(IdNum)) return;
    lblPatInfo[0]->setText(name(v));
    lblPatInfo[1]->setText(dates::text(v.AdmissionDate));
    // For an outpatient visit the one date serves as both admission and discharge.
    lblPatInfo[2]->setText(dates::text(v.AdmissionDate));
    lblPatInfo[3]->setText(v.IDNumber);
}

// Returns true only when a record was found and shown. No record and a failed read both give
// false, the second after a message.
bool frmMaternity::LoadMaternity() {
    try {
        const std::optional<maternity::Record> r = maternity::load(IdNum);
        if (!r) return false;
        showRecord(*r);
        // Kept for the next save, which hands it back to maternity::save() with the edited values.
        stamp_ = r->changeStamp;
        return true;
    } catch (const std::exception& e) {
        ui::msg(errorText(e), ui::Icon::None, QStringLiteral("ERROR"));
        return false;
    }
}

// Copies a record onto the controls; values() is its counterpart, so a field added to one needs
// adding to the other.
void frmMaternity::showRecord(const maternity::Record& r) {
    // A date missing from the record leaves the picker as it stands.
    const auto setDate = [](QDateEdit* d, const QDate& v) {
        if (v.isValid()) d->setDate(v);
    };
    setDate(dtpPrenatalDate, r.prenatalDate);
    chkVitalSigns->setChecked(r.vitalSigns);
    chkAscertain->setChecked(r.ascertain);
    setDate(dtpLMPDate, r.lmpDate);
    txtMenarcheAge->setText(r.menarcheAge);
    txtAdmDiagnosis->setText(r.admDiagnosis);
    kit::setOption(r.benefitsAvailment ? optYesNo[0] : optYesNo[1], true);
    setDate(dtpExpectedDeliveryDate, r.expectedDeliveryDate);
    setDate(dtpDeliveryDate, r.delivery.date());
    // Tests the combined value, because the date and time of delivery come from one field but go
    // to two pickers. The discharge below is handled the same way.
    if (r.delivery.isValid()) dtpDeliveryTime->setTime(r.delivery.time());
    txtObstetricIndex->setText(r.obstetricIndex);
    txtAOGbyLMP->setText(r.aogByLmp);
    txtDeliveryManner->setText(r.deliveryManner);
    txtPresentation->setText(r.presentation);
    txtfetalOutcome->setText(r.fetalOutcome);
    txtSex->setText(r.sex);
    txtBirthWeight->setText(r.birthWeight);
    txtAPGARScore->setText(r.apgarScore);
    setDate(dtpPostpartumDate, r.postpartumDate);
    setDate(dtpDcrDate, r.discharge.date());
    if (r.discharge.isValid()) dtpDcrTime->setTime(r.discharge.time());
    // The loops use value(i), which in Qt's containers yields an empty or false default where
    // there is no entry, so a short list simply leaves the remaining boxes blank.
    for (int i = 0; i < 6; ++i) txtObstetricHist[size_t(i)]->setText(r.obstetricHist.value(i));
    for (int i = 0; i < 9; ++i) chkObstetric[size_t(i)]->setChecked(r.obstetricRisk.value(i));
    for (int i = 0; i < 11; ++i) chkMedSurg[size_t(i)]->setChecked(r.medSurgRisk.value(i));
    for (int i = 0; i < maternity::kVisits; ++i) {
        txtVisitDate[size_t(i)]->setText(r.visitDate.value(i));
        txtAOG[size_t(i)]->setText(r.aog.value(i));
        txtWeight[size_t(i)]->setText(r.weight.value(i));
        txtCR[size_t(i)]->setText(r.cr.value(i));
        txtRR[size_t(i)]->setText(r.rr.value(i));
        txtBP[size_t(i)]->setText(r.bp.value(i));
        txtTemperature[size_t(i)]->setText(r.temperature.value(i));
    }
    for (int i = 0; i < 7; ++i) {
        chkPostPartum[size_t(i)]->setChecked(r.postpartumCare.value(i));
        txtPostPartumRemarks[size_t(i)]->setText(r.postpartumRemarks.value(i));
    }
}

// Gathers the controls into a new record and changes nothing on the screen. Text is passed on as
// typed, without checks or conversion to numbers.
maternity::Record frmMaternity::values() const {
    maternity::Record r;
    r.prenatalDate = dtpPrenatalDate->date();
    r.vitalSigns = chkVitalSigns->isChecked();
    r.ascertain = chkAscertain->isChecked();
    r.lmpDate = dtpLMPDate->date();
    r.menarcheAge = txtMenarcheAge->text();
    r.admDiagnosis = txtAdmDiagnosis->text();
    r.benefitsAvailment = optYesNo[0]->isChecked();
    r.expectedDeliveryDate = dtpExpectedDeliveryDate->date();
    // Joins the two pickers into the single moment that showRecord() splits again.
    r.delivery = QDateTime(dtpDeliveryDate->date(), dtpDeliveryTime->time());
    r.obstetricIndex = txtObstetricIndex->text();
    r.aogByLmp = txtAOGbyLMP->text();
    r.deliveryManner = txtDeliveryManner->text();
    r.presentation = txtPresentation->text();
    r.fetalOutcome = txtfetalOutcome->text();
    r.sex = txtSex->text();
    r.birthWeight = txtBirthWeight->text();
    r.apgarScore = txtAPGARScore->text();
    r.postpartumDate = dtpPostpartumDate->date();
    r.discharge = QDateTime(dtpDcrDate->date(), dtpDcrTime->time());
    for (int i = 0; i < 6; ++i) r.obstetricHist[i] = txtObstetricHist[size_t(i)]->text();
    for (int i = 0; i < 9; ++i) r.obstetricRisk[i] = chkObstetric[size_t(i)]->isChecked();
    for (int i = 0; i < 11; ++i) r.medSurgRisk[i] = chkMedSurg[size_t(i)]->isChecked();
    for (int i = 0; i < maternity::kVisits; ++i) {
        // Uses displayText() because text() drops the blanks of a masked box: an empty date would
        // come back as two bare slashes, while displayText() keeps all eight positions with spaces
        // where digits are absent.
        r.visitDate[i] = txtVisitDate[size_t(i)]->displayText();
        r.aog[i] = txtAOG[size_t(i)]->text();
        r.weight[i] = txtWeight[size_t(i)]->text();
        r.cr[i] = txtCR[size_t(i)]->text();
        r.rr[i] = txtRR[size_t(i)]->text();
        r.bp[i] = txtBP[size_t(i)]->text();
        r.temperature[i] = txtTemperature[size_t(i)]->text();
    }
    for (int i = 0; i < 7; ++i) {
        r.postpartumCare[i] = chkPostPartum[size_t(i)]->isChecked();
        r.postpartumRemarks[i] = txtPostPartumRemarks[size_t(i)]->text();
    }
    // The stamp from the last load or save, not a new one.
    r.changeStamp = stamp_;
    return r;
}

bool frmMaternity::SaveMaternity() {
    try {
        // The returned stamp replaces the old one, so a second save from the same open screen goes
        // out with the current stamp. If save() throws, the assignment does not happen and stamp_
        // keeps its value.
        stamp_ = maternity::save(IdNum, values(), CurrentUser().EmployeeCode());
        return true;
    } catch (const std::exception& e) {
        ui::msg(errorText(e), ui::Icon::None, QStringLiteral("ERROR"));
        return false;
    }
}

// Turns Enter in a listed text box into Tab, so that the focus follows the order set in the
// constructor. Other events and other widgets go on to the base class.
bool frmMaternity::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. For a widget that is not a line
        // edit the cast gives null, which is not in the list.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && textBoxes_.contains(qobject_cast<QLineEdit*>(watched))) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // sendEvent() delivers at once, so the key event can live on the stack. Returning true
            // afterwards stops the original Enter from being handled as well.
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

// Each step depends on the one before: without approval nothing is saved, and without a successful
// save there is neither a message nor a report. SaveMaternity() has already shown its own error by
// then, so this just returns.
void frmMaternity::cmdSave_Click() {
    if (!revalidation::approve(QStringLiteral("Maternity Data Entry- Save"))) return;
    if (!SaveMaternity()) return;
    ui::msg(QStringLiteral("Saved successfully!"), ui::Icon::None);
    // Opens the report after the save, passing only IdNum and the report number, not the values on
    // the screen.
    ui::screens().open(QStringLiteral("frmView2"),
                       {{QStringLiteral("WhatReport"), 4}, {QStringLiteral("IdNum"), IdNum}});
}
