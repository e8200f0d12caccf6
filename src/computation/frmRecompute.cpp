// frmRecompute: find one claim and recompute its slashing.
#include "frmRecompute.h"

#include "ComputationColumns.h"
#include "Connection.h"
#include "Messages.h"
#include "Recordset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmRecompute::frmRecompute(QWidget* parent) : ui::Screen(parent) {
    setObjectName(QStringLiteral("frmRecompute"));
    setWindowTitle(QStringLiteral("Recompute Patient"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Admission Number"), this));
    auto* searchRow = new QHBoxLayout;
    txtIdnum = new QLineEdit(this);
    txtIdnum->setObjectName(QStringLiteral("txtIdnum"));
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setAutoDefault(false);
    searchRow->addWidget(txtIdnum, 1);
    searchRow->addWidget(cmdSearch);
    layout->addLayout(searchRow);

    auto* info = new QGroupBox(QStringLiteral("Patient Info"), this);
    info->setObjectName(QStringLiteral("fraPatientInfo"));
    auto* grid = new QGridLayout(info);
    auto box = [&](QLineEdit*& b, const char* name, const char* caption, int row) {
        b = new QLineEdit(info);
        b->setObjectName(QLatin1String(name));
        b->setEnabled(false);
        grid->addWidget(new QLabel(QLatin1String(caption), info), row, 0);
        grid->addWidget(b, row, 1);
    };
    box(txtAdmissionNum, "txtAdmissionNum", "Idnum", 0);
    box(txtLastName, "txtLastName", "Last Name", 1);
    box(txtFirstName, "txtFirstName", "First Name", 2);
    box(txtMiddleName, "txtMiddleName", "Middle Name", 3);
    layout->addWidget(info);

    auto* buttons = new QHBoxLayout;
    cmdProcess = new QPushButton(QStringLiteral("&Process"), this);
    cmdProcess->setObjectName(QStringLiteral("cmdProcess"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdProcess, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    txtIdnum->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, &frmRecompute::search);
    connect(cmdProcess, &QPushButton::clicked, this, &frmRecompute::cmdProcess_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmRecompute::unload);
    computation::limitColumns(this);
}

void frmRecompute::loadScreen() {
    for (QLineEdit* b : {txtIdnum, txtAdmissionNum, txtLastName, txtFirstName, txtMiddleName}) b->clear();
    // nothing found yet: nothing to recompute
    cmdProcess->setEnabled(false);
    txtIdnum->setFocus();
}

bool frmRecompute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtIdnum && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            search();
            return true;
        }
    }
    return ui::Screen::eventFilter(watched, event);
}

void frmRecompute::search() {
    try {
        const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_SearchRecomputePatient"), {txtIdnum->text()});
        // several rows: the last one stays shown
        for (int i = 0; i < rs.rowCount(); ++i) {
            txtAdmissionNum->setText(db::Recordset::toText(rs.at(i, QStringLiteral("IdNum"))));
            txtLastName->setText(db::Recordset::toText(rs.at(i, QStringLiteral("LastName"))));
            txtMiddleName->setText(db::Recordset::toText(rs.at(i, QStringLiteral("MiddleName"))));
            txtFirstName->setText(db::Recordset::toText(rs.at(i, QStringLiteral("FirstName"))));
        }
        if (rs.isEmpty())
            for (QLineEdit* b : {txtAdmissionNum, txtLastName, txtFirstName, txtMiddleName}) b->clear();
        cmdProcess->setEnabled(!rs.isEmpty());
    } catch (const std::exception& e) {
        ui::showError(e);
    }
}

void frmRecompute::cmdProcess_Click() {
    if (txtIdnum->text().isEmpty() || txtAdmissionNum->text().isEmpty()) {
        ui::msg(QStringLiteral("Please Enter Valid Admission number...!"), ui::Icon::Critical, QStringLiteral("Message"));
        txtIdnum->setFocus();
        return;
    }
    try {
        db::shared().call(QStringLiteral("Medicare..Medic_ReSlashing"), {txtAdmissionNum->text()});
    } catch (const std::exception& e) {
        ui::showError(e);
        return;
    }
    ui::msg(QStringLiteral("Successfully Recompute...!"), ui::Icon::Critical, QStringLiteral("Message"));
    unload();
}
