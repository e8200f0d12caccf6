// Patient search dialog.
#include "frmSearch.h"

#include "Connection.h"
#include "DialogSupport.h"
#include "FieldLimits.h"
#include "Formats.h"
#include "Globals.h"
#include "Kit.h"
#include "ListGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kit = ui::kit;

namespace {
// The search button's picture: a magnifying glass, drawn in code.
QIcon searchPicture() {
    // A new pixmap starts with undefined pixels, so it is cleared to transparent before anything
    // is drawn.
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(32, 32, 96);
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(2.5, 2.5, 10, 10));
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap));
    // The handle goes on after the lens and overlaps its rim. The lens centre is (7.5, 7.5) with
    // radius 5; the handle starts about 6.4 from that centre, and its round cap reaches back 1.75,
    // to about 4.6, so no gap shows.
    p.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
    return QIcon(picture);
}
}  // namespace

frmSearch::frmSearch(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Searching..."));
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    // The order of these entries is part of the search code: LoadInfo multiplies the chosen index
    // by 3, so a moved or inserted entry changes what the procedure is asked for.
    cmbSearch->addItems({QStringLiteral("Advanced"), QStringLiteral("IDNum"), QStringLiteral("Lastname")});
    txtSearch = kit::textBox(this, QStringLiteral("txtSearch"));
    cmdSearch = kit::button(this, QStringLiteral("cmdSearch"), QString());
    cmdSearch->setIcon(searchPicture());
    cmdSearch->setIconSize(QSize(20, 20));
    top->addWidget(cmbSearch);
    top->addWidget(txtSearch, 1);
    top->addWidget(cmdSearch);
    layout->addLayout(top);

    auto* types = new QHBoxLayout;
    types->addWidget(new QLabel(QStringLiteral("Patient Type:"), this));
    const char* captions[] = {"Both", "Inpatient", "Outpatient"};
    // The index of each button is the patient type that LoadInfo adds to the search code. The
    // clicked signal comes from the user's clicks and not from setChecked, so the preset in
    // loadScreen starts no search of its own.
    for (int i = 0; i < 3; ++i) {
        OptType[i] = kit::option(this, QStringLiteral("OptType%1").arg(i), QLatin1String(captions[i]));
        types->addWidget(OptType[i]);
        connect(OptType[i], &QRadioButton::clicked, this, &frmSearch::search_click);
    }
    types->addStretch();
    layout->addLayout(types);

    auto* frame = new QGroupBox(QStringLiteral("List of Patients"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    grdAdmInfo = new ListGrid(frame);
    grdAdmInfo->setObjectName(QStringLiteral("grdAdmInfo"));
    frameLayout->addWidget(grdAdmInfo);
    layout->addWidget(frame, 1);
    resize(twips::toPixels(10500), twips::toPixels(6000));

    dialogsupport::searchBoxKeys(txtSearch, dialogsupport::Apostrophe::Blank);
    // Qt asks the filter installed last first, so eventFilter below sees a key before any filter
    // put on the box earlier.
    txtSearch->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::search_click);
    connect(grdAdmInfo, &ListGrid::rowDoubleClicked, this, &frmSearch::chooseRow);
    comp::fields::limit(this, {{"txtSearch"}});  // a search feeds no column
}

// The choices and the text must be in place before search_click, which reads them back from the
// widgets. Each load therefore starts at Advanced and Both, which is code 1, with the caller's
// text.
void frmSearch::loadScreen() {
    cmbSearch->setCurrentIndex(0);
    OptType[0]->setChecked(true);
    setUpGrid();
    txtSearch->setText(search_);
    search_click();
}

// The layout is applied after the load, so the headings and widths of setUpGrid have the last word
// over the newly bound rows.
void frmSearch::search_click() {
    LoadInfo();
    setUpGrid();
}

void frmSearch::LoadInfo() {
    // Stays -1 when no patient type is checked. The arguments are then left as they were, and the
    // call below repeats the last search. With IDNum (index 1) and Outpatient (2) the code is 1 *
    // 3 + 2 + 1 = 6.
    int option = -1;
    for (int i = 0; i < 3; ++i)
        if (OptType[i]->isChecked()) option = i;
    // codes 1-9: three per meaning of the text (Advanced, IDNum, Lastname), one per patient type
    if (cmbSearch->currentIndex() >= 0 && option >= 0)
        lastArgs_ = {txtSearch->text(), QString::number(cmbSearch->currentIndex() * 3 + option + 1)};
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetPatientList"), lastArgs_);
    if (rs.isEmpty()) {
        grdAdmInfo->clearRows();
        grdAdmInfo->setRowCount(1);  // one empty row under the headings
    } else {
        grdAdmInfo->setEnabled(true);
        // The added fixed column takes position 0, so the first field of the recordset stands in
        // column 1, as setUpGrid and chooseRow expect.
        grdAdmInfo->bind(dialogsupport::withFixedColumn(rs));
    }
}

void frmSearch::setUpGrid() {
    grdAdmInfo->setColumnCount(8);
    grdAdmInfo->setFormatString(QStringLiteral("|<Hospnum|<Patient Name |<IDNum |^Adm. Date |^Dcr. Date |<Account #"));
    // The format string names seven columns, the first one blank for the fixed column. The eighth
    // has width 0 and stays out of sight.
    const int widths[] = {250, 800, 4150, 1000, 1200, 1200, 1200, 0};
    for (int c = 0; c < 8; ++c) grdAdmInfo->setColWidthTwips(c, widths[c]);
}

// Columns 1 and 3 are Hospnum and IDNum in the order set by setUpGrid; a change of the column
// order has to be made in both places.
void frmSearch::chooseRow(int row) {
    g().Form1SelectionKey = grdAdmInfo->TextMatrix(row, 1);
    g().Form1SelectedIDNum = grdAdmInfo->TextMatrix(row, 3);
    // Claim Form 1 entry may now save
    if (ui::screens().isLoaded(QStringLiteral("frmForm1Entry")))
        if (auto* save = ui::screens()
                             .screen(QStringLiteral("frmForm1Entry"))
                             ->findChild<QWidget*>(QStringLiteral("cmdCheckMDR")))
            save->setEnabled(true);
    // Closing comes last, so both globals are filled by the time the caller goes on.
    unload();
}

// Enter in the text box runs the search just as the button does. Returning true ends the key press
// here, so nothing else acts on it; other keys go on to the base class.
bool frmSearch::eventFilter(QObject* o, QEvent* e) {
    if (o == txtSearch && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search_click();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}
