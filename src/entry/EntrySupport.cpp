// Small rules of the entry screen's controls.
#include "EntrySupport.h"

#include "ClaimKey.h"
#include "ClaimsData.h"
#include "Components.h"
#include "ComputedAmountsData.h"
#include "Connection.h"
#include "Fit.h"
#include "Formats.h"
#include "Kit.h"
#include "Messages.h"
#include "PatientsData.h"
#include "ScreenHost.h"

#include <QApplication>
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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace entrysupport {

// Builds the controls the claim entry screens share and answers small questions about a claim from
// the database. Text boxes, check boxes and date pickers made through ControlMaker join its lists,
// and reset later walks those lists to blank a screen. One empty date stands for "no date":
// setPicker writes it and pickerDate turns it back into a null QDate. The database helpers go
// through the shared connection and keep nothing between calls. Among them, showChargesStatement
// depends on a fixed order of clearing, filling, showing and clearing again.
QPlainTextEdit* framedBox(QWidget* parent, QVBoxLayout* layout, const QString& caption, const QString& name) {
    QGroupBox* frame = ui::kit::frame(parent, QString(), caption);
    auto* inner = new QVBoxLayout(frame);
    auto* box = new QPlainTextEdit(frame);
    box->setObjectName(name);
    box->setReadOnly(true);
    inner->addWidget(box);
    layout->addWidget(frame, 1);
    return box;
}

// The empty day and anything before it come back as a null QDate, so callers test isValid()
// instead of comparing with the empty date themselves.
QDate pickerDate(const QDateTimeEdit* picker) {
    const QDate d = picker->date();
    return d <= dates::emptyDay() ? QDate() : d;
}

QLineEdit* ControlMaker::text(QWidget* parent, const QString& name, int maxLength) {
    QLineEdit* box = ui::kit::textBox(parent, name, maxLength);
    // Joining the list is what lets reset() clear this box; a text box made directly through
    // ui::kit is not touched by it.
    texts << box;
    return box;
}

QCheckBox* ControlMaker::check(QWidget* parent, const QString& name, const QString& caption) {
    QCheckBox* box = ui::kit::checkBox(parent, name, caption);
    checks << box;
    return box;
}

QDateTimeEdit* ControlMaker::date(QWidget* parent, const QString& name, const char* format) {
    auto* box = new QDateTimeEdit(parent);
    box->setObjectName(name);
    box->setDisplayFormat(QLatin1String(format));
    box->setMinimumDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // The qualified name still finds the dates namespace although this class has a member called
    // dates: a name before :: is looked up only among namespaces and types.
    box->setDateTime(dates::emptyDate());
    dates << box;
    return box;
}

// Blanks the listed controls for a new claim. Check boxes and pickers are always enabled again,
// text boxes only when enableTexts is set, and option buttons keep whatever enabled state they
// have.
void ControlMaker::reset(bool enableTexts) const {
    for (QLineEdit* box : texts) {
        // Signals are held back for each control, so its change handlers don't run against a
        // half-cleared screen.
        const QSignalBlocker block(box);
        box->clear();
        if (enableTexts) box->setEnabled(true);
    }
    for (QCheckBox* box : checks) {
        const QSignalBlocker block(box);
        box->setChecked(false);
        box->setEnabled(true);
    }
    for (const QList<QRadioButton*>& group : groups)
        for (QRadioButton* b : group) {
            const QSignalBlocker block(b);
            // A plain setChecked(false) would leave the checked button of an auto-exclusive group
            // checked.
            ui::kit::setOption(b, false);
        }
    for (QDateTimeEdit* box : dates) {
        const QSignalBlocker block(box);
        box->setDateTime(dates::emptyDate());
        box->setEnabled(true);
    }
}

// Unlike text, check and date, this adds the button to no list: reset() reaches it only if it is
// also put into groups.
QRadioButton* ControlMaker::option(QWidget* parent, const QString& name, const QString& caption) {
    return ui::kit::option(parent, name, caption);
}

QGroupBox* ControlMaker::frame(QWidget* parent, const QString& name, const QString& caption) {
    return ui::kit::frame(parent, name, caption);
}

void lineOf(QWidget* frame, const QList<QWidget*>& widgets) {
    auto* box = new QHBoxLayout(frame);
    for (QWidget* w : widgets) box->addWidget(w);
    box->addStretch();
}

// Lays out the screen as a top area, the tabs and a bottom area, handing all three back through
// the reference parameters. The tabs alone have a stretch, so they take the extra height.
void entryScreenFrame(QWidget* screen, const QString& name, QWidget*& top, QTabWidget*& tabs, QWidget*& bottom) {
    screen->setObjectName(name);
    screen->setWindowTitle(QStringLiteral("Medicare Data Entry"));
    // within the screen it opens on; the tabs scroll where the screen is smaller than their fields
    ui::resizeWithinScreen(screen, QSize(twips::toPixels(14600), twips::toPixels(10400)));
    auto* layout = new QVBoxLayout(screen);
    top = new QWidget(screen);
    layout->addWidget(top);
    tabs = new QTabWidget(screen);
    tabs->setObjectName(QStringLiteral("stMed"));
    layout->addWidget(tabs, 1);
    bottom = new QWidget(screen);
    layout->addWidget(bottom);
}

// Only builds the two buttons; the caller gets them through up and down and has to connect their
// clicks.
QWidget* ageArrows(QWidget* parent, QToolButton*& up, QToolButton*& down) {
    auto* arrows = new QWidget(parent);
    arrows->setObjectName(QStringLiteral("UpDownAge"));
    auto* h = new QHBoxLayout(arrows);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    up = new QToolButton(arrows);
    up->setObjectName(QStringLiteral("UpDownAgeUp"));
    up->setArrowType(Qt::UpArrow);
    up->setAccessibleName(QStringLiteral("Age up"));
    up->setToolTip(QStringLiteral("Add one to the age"));
    down = new QToolButton(arrows);
    down->setObjectName(QStringLiteral("UpDownAgeDown"));
    down->setArrowType(Qt::DownArrow);
    down->setAccessibleName(QStringLiteral("Age down"));
    down->setToolTip(QStringLiteral("Take one from the age"));
    for (QToolButton* b : {up, down}) {
        // Without focus of their own the arrows leave the cursor in the current field when
        // clicked, and Tab passes over them.
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
    }
    return arrows;
}

QGroupBox* daysFrame(ControlMaker& m, QWidget* parent, const QString& caption, QLineEdit*& days, QLabel*& label) {
    QGroupBox* frame = ui::kit::frame(parent, QStringLiteral("Frame3"), caption);
    // Made through the ControlMaker, so reset() clears the days along with the other text boxes.
    days = m.text(frame, QStringLiteral("txtDays"));
    label = ui::kit::label(frame, QStringLiteral("Days"), QStringLiteral("lblPatInfo14"));
    auto* h = new QHBoxLayout(frame);
    h->addWidget(days);
    h->addWidget(label);
    return frame;
}

// The returned layout has no parent yet, so the caller must add it to another layout or install it
// on a widget. The place gets three times the stretch of the zip code.
QHBoxLayout* zipCell(QLineEdit* zipCode, QPushButton* find, QLineEdit* place) {
    auto* cell = new QHBoxLayout;
    cell->addWidget(zipCode, 1);
    cell->addWidget(find);
    cell->addWidget(place, 3);
    find->setMaximumWidth(find->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    return cell;
}

QHBoxLayout* ageCell(QLineEdit* age, QWidget* arrows) {
    auto* cell = new QHBoxLayout;
    cell->addWidget(age, 1);
    cell->addWidget(arrows);
    return cell;
}

// Fills the grid with three caption and field pairs to a row, which takes six columns. The fifth
// entry (i = 4) lands in row 1, with its caption in column 2 and its field in column 3.
void captionedFields(QGridLayout* grid, QWidget* parent, std::initializer_list<CaptionedField> fields) {
    int i = 0;
    for (const CaptionedField& f : fields) {
        const int r = i / 3, c = (i % 3) * 2;
        // Counted before the null check, so an entry without a field leaves its place in the grid
        // empty instead of pulling the later ones forward.
        ++i;
        if (!f.field) continue;
        auto* caption = new QLabel(QLatin1String(f.caption), parent);
        caption->setBuddy(f.field);
        grid->addWidget(caption, r, c);
        // A field that shares its place with other controls, as in zipCell or ageCell, goes in as
        // the whole layout; the caption's buddy is still the field itself.
        if (f.cell)
            grid->addLayout(f.cell, r, c + 1);
        else
            grid->addWidget(f.field, r, c + 1);
    }
}

QHBoxLayout* sideBySide(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets) row->addWidget(w);
    row->addStretch();
    return row;
}

QString stayPeriod(const QDateTimeEdit* admitted, const QDateTimeEdit* discharged) {
    return dates::text(admitted->date()) + QStringLiteral("-") + dates::text(discharged->date());
}

// An index outside the list, such as 5 in a list of three, becomes -1, which leaves nothing
// chosen.
void selectIndex(QComboBox* box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1); }

void setPicker(QDateTimeEdit* picker, const QDateTime& value) {
    // the empty date is the picker's least value, shown as a blank
    if (picker->minimumDateTime() != dates::emptyDate()) {
        // The minimum has to be lowered before the value is set, because Qt moves a date below the
        // minimum up to it. The special text replaces the date only at the minimum and is a space,
        // since Qt takes an empty text as no special text.
        picker->setMinimumDateTime(dates::emptyDate());
        picker->setSpecialValueText(QStringLiteral(" "));
    }
    // Qt ignores an invalid date and time, so passing one on would leave the previous claim's date
    // standing in the picker.
    picker->setDateTime(value.isValid() ? value : dates::emptyDate());
}

// Counts the days between the two dates, not both ends: the 1st to the 4th gives "3" and a stay
// within one day gives "0". A blank picker on either side gives an empty text.
QString daysText(const QDateTimeEdit* admitted, const QDateTimeEdit* discharged) {
    const QDate from = pickerDate(admitted), to = pickerDate(discharged);
    return from.isValid() && to.isValid() ? QString::number(from.daysTo(to)) : QString();
}

void setPickerTime(QDateTimeEdit* picker, const QString& time) {
    const QTime t = QTime::fromString(time.trimmed(), QStringLiteral("HH:mm:ss"));
    // Only the time changes and the date stays. A text that isn't a full HH:mm:ss time, such as
    // "08:05", leaves the picker as it was.
    if (t.isValid()) picker->setDateTime(QDateTime(picker->date(), t));
}

// Reads the number at the start of a cell's text and stops at the first character that can't
// belong to it: "  -1,250.50 net" is passed on as "-1250.50", and "12 days" as "12".
Money cellValue(const QString& text) {
    QString number;
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    // A sign counts only here, ahead of the digits; a later one ends the number.
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A comma is skipped only between two digits and before the decimal point, so "1,,500"
        // ends at the first comma and reads as 1. A second point ends the number as well.
        if (ch.isDigit())
            number += ch;
        else if (ch == QLatin1Char(',') && !point && i > 0 && text[i - 1].isDigit() && i + 1 < text.size() &&
                 text[i + 1].isDigit())
            continue;  // a thousands separator: "1,500.00" is 1500
        else if (ch == QLatin1Char('.') && !point) {
            point = true;
            number += ch;
        } else
            break;
    }
    return Money::fromText(number);
}

// The fee is the smallest of three amounts: the days times the daily rate, the actual charge and
// the ceiling of the case type. With a rate of 100 a day, 5 days, an actual charge of 450 and a
// ceiling of 400, the 500 drops to 450 and then to 400.
Money proposedPhilHealthFee(int caseIndex, Money actual, double days) {
    // Case indexes 0 to 2 have their own rates; any other index, including -1 for nothing chosen,
    // uses the entry at 3.
    const CaseTypeFeeRate& rate = kCaseTypeFeeRates[caseIndex >= 0 && caseIndex < 3 ? caseIndex : 3];
    const Money byDays = Money::fromDouble(days * rate.perDay.toDouble());
    const Money share = byDays > actual ? actual : byDays;
    return share > rate.ceiling ? rate.ceiling : share;
}

// ---------------------------------------------------------------- the claim's own records

namespace {
// The caller name handed to the data functions, for example "entry.rvsInfo".
QString who(const char* step) { return QStringLiteral("entry.") + QLatin1String(step); }
/// A key that reads as a number as a whole: an admission's.
bool isAdmissionKey(const QString& key) {
    const QString k = key.trimmed();
    // The test for an empty key is needed because all_of is true for an empty range.
    return !k.isEmpty() && std::all_of(k.begin(), k.end(), [](QChar ch) { return ch.isDigit(); });
}
}  // namespace

// No row and an empty remark both come back as an empty text, so the caller can't tell them apart.
QString footerRemarks(const QString& key) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_SearchFooterRemarks"), {key.trimmed()});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("FooterRemarks"));
}

void setFiled(const QString& key, bool filed) {
    db::shared().call(QStringLiteral("Medicare..Medic_UpdatePatientFiledStatus"), {key, filed ? 1 : 0});
}

// Writes to the database as well as to the box, but only when the box differs from filed. Signals
// are not blocked here, so a handler connected to the box's toggling runs before setFiled.
void loadFiledBox(QCheckBox* box, const QString& key, bool filed) {
    if (box->isChecked() == filed) return;
    box->setChecked(filed);
    setFiled(key, filed);
}

std::optional<QString> transmittalType(const QString& key) {
    return database::claims::transmittalCategory(db::shared(), key, who("transmittalType"));
}

// Returns the code first and the description second; both are empty when the claim has no row.
std::pair<QString, QString> admittingType(const QString& key) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medicare..Medic_GetAdmMedicareType"), {key.trimmed()});
    if (rs.isEmpty()) return {};
    return {rs.text(QStringLiteral("code")), rs.text(QStringLiteral("Description"))};
}

bool isAdmittingTypeCode(const QString& code) {
    return database::patients::isAdmittingTypeCode(db::shared(), code, who("isAdmittingTypeCode"));
}

// Writes only when the key has an admission and returns whether it had one, so false means nothing
// was changed. setAdmittingType makes the same call without that check.
bool updateAdmittingType(const QString& key, const QString& code) {
    const bool known = database::patients::hasAdmission(db::shared(), key, who("updateAdmittingType"));
    if (known) db::shared().call(QStringLiteral("Medic_UpdateAdmMedicareType"), {key, code});
    return known;
}

bool hasMedicalRecordsDiagnoses(const QString& key) {
    return !db::shared().call(QStringLiteral("Medicare..Medic_GetDiagnosis"), {key.trimmed()}).isEmpty();
}

// The form of the key decides where to look: all digits means an admission, otherwise an
// outpatient key means a visit. A key of neither kind runs no query and gives nullopt.
std::optional<QString> historyFinalDiagnosis(const QString& key) {
    const QString k = key.trimmed();
    QStringList rows;
    if (isAdmissionKey(k))
        rows = database::patients::admissionFinalDiagnoses(db::shared(), k, who("historyFinalDiagnosis"));
    else if (claimkey::isOutPatient(k))
        rows = database::patients::visitFinalDiagnoses(db::shared(), k, who("historyFinalDiagnosis"));
    if (rows.isEmpty()) return std::nullopt;
    // Only the first row counts. Its text may be empty, which differs from nullopt, the answer
    // when there is no row.
    return rows.first();
}

// One code for each row in the order the procedure returns them; blank codes and duplicates are
// kept.
QStringList codedDiagnoses(const QString& key) {
    const db::Recordset rs = db::shared().call(QStringLiteral("Medic_GetDiagnosisNew"), {key.trimmed()});
    QStringList codes;
    for (int i = 0; i < rs.rowCount(); ++i)
        codes << db::Recordset::toText(rs.at(i, QStringLiteral("ICDCode"))).trimmed();
    return codes;
}

// "O" is the answer both when nothing is stored and when the stored type is empty. ptb is
// overwritten only when a row exists, so the caller's value survives otherwise.
QString computedCaseType(const QString& key, QString& ptb) {
    const std::optional<database::computed::CaseType> stored =
        database::computed::caseType(db::shared(), key, who("computedCaseType"));
    if (!stored) return QStringLiteral("O");
    ptb = stored->ptb;
    return stored->type.isEmpty() ? QStringLiteral("O") : stored->type;
}

// With stored set, the pair comes from the claim itself. Otherwise only the RVS of the computed
// amounts is known, and it goes into the second half with the first left empty.
std::optional<std::pair<QString, QString>> rvsInfo(const QString& key, bool stored) {
    if (stored) return database::claims::illnessCode(db::shared(), key.trimmed(), who("rvsInfo"));
    const std::optional<QString> rvs = database::computed::rvs(db::shared(), key.trimmed(), who("rvsInfo"));
    if (!rvs) return std::nullopt;
    return std::make_pair(QString(), *rvs);
}

void showChargesStatement(const QString& key, QLabel* status) {
    // Picks the overload that takes the kind of stay: a key of digits only counts as an admission,
    // any other as outpatient.
    showChargesStatement(key, status, isAdmissionKey(key));
}

void setAdmittingType(const QString& key, const QString& code) {
    db::shared().call(QStringLiteral("Medic_UpdateAdmMedicareType"), {key, code});
}

int storedPatientDays(const QString& key) {
    return database::claims::patientDays(db::shared(), key.trimmed(), who("storedPatientDays"));
}

void showChargesStatement(const QString& key, QLabel* status, bool admission) {
    // the user's work rows of the claim exist only while the statement is shown
    const QString user = CurrentUser().EmployeeCode();
    db::Connection& c = db::shared();
    // Takes the key and the user together, the same pair the gathering call and the report get, so
    // all three steps must keep using the same two values.
    const auto clear = [&] { c.call(QStringLiteral("Medicare..Medic_ChargesClearTable"), {key, user}); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    status->setText(QStringLiteral("Gathering Data..."));
    try {
        // Rows left by an earlier run that broke off must go before the new ones are gathered, or
        // they could end up in the statement.
        clear();
        c.call(admission ? QStringLiteral("Medicare..Medic_ChargesPatient")
                         : QStringLiteral("Medicare..Medic_ChargesPatientOP"),
               {key, user});
        status->setText(QStringLiteral("Generating Report"));
        ui::screens().open(
            QStringLiteral("frmView"),
            {{QStringLiteral("WhatReport"), 1}, {QStringLiteral("IdNum"), key}, {QStringLiteral("UserID"), user}});
        status->clear();
        clear();
    } catch (const std::exception& e) {
        status->clear();
        // Qt stacks override cursors, so the one set above needs exactly one restore on each path.
        // Here it comes before the error box, which would otherwise show under the wait cursor,
        // and the return below skips the second restore.
        QApplication::restoreOverrideCursor();
        try {
            clear();
        } catch (const std::exception&) {
            // the first failure is the one to tell
        }
        ui::showError(e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

// Chooses the discharge to show from the claim's stored one and the hospital's. With an admission
// on the 10th, a stored discharge on the 8th is passed over for the hospital's, or for now when
// that can't be read.
QDateTime shownStoredDischarge(const QString& stored, const QString& hospital, const QDateTime& admitted,
                               bool storedWins, const QDateTime& now) {
    const QDateTime storedValue = dates::parse(stored), hospitalValue = dates::parse(hospital);
    // Tested first, so a date on which both sources agree is shown even if it lies before the
    // admission.
    if (stored == hospital && storedValue.isValid()) return storedValue;
    if (!storedValue.isValid() || storedValue < admitted) return hospitalValue.isValid() ? hospitalValue : now;
    // Here the stored date is usable: it is shown if storedWins is set or the hospital has no
    // readable date, and otherwise the hospital's date replaces it.
    return storedWins || !hospitalValue.isValid() ? storedValue : hospitalValue;
}

// Builds the same three-part layout as entryScreenFrame but returns the parts in a struct, so a
// change to the size, title or tab name belongs in both.
EntryScreenFrame layOutEntryScreen(QWidget* screen, const QString& name) {
    screen->setObjectName(name);
    screen->setWindowTitle(QStringLiteral("Medicare Data Entry"));
    ui::resizeWithinScreen(screen, QSize(twips::toPixels(14600), twips::toPixels(10400)));
    auto* layout = new QVBoxLayout(screen);
    EntryScreenFrame f{new QWidget(screen), new QTabWidget(screen), new QWidget(screen)};
    f.tabs->setObjectName(QStringLiteral("stMed"));
    layout->addWidget(f.top);
    layout->addWidget(f.tabs, 1);
    layout->addWidget(f.bottom);
    return f;
}

}  // namespace entrysupport
