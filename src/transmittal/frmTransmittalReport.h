// The Transmittal Report window: claims are gathered into a transmittal, numbered, generated and
// their letter printed; the claims transmitted on a date are reviewed.
#pragma once

#include "ScreenHost.h"
#include "TransmittalNumbering.h"

#include <QHash>
#include <QStringList>
#include <functional>

class ListGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// `frmTransmittalReport` ("Transmittal Report"). Opened with no property; everything comes from the
/// hospital settings, the client and the database. The list of claims for transmittal
/// (`frmForTransmittal`) writes back into it through the admission box `txtAdmNum` (by its name), the
/// grid `flexMSHEntry` (its `Transmittal` property) and the public `AddForTransmittal`,
/// `blnAddForTransmittal`, `GetRow`, `RowNumber` and `AddPatientToGrid`.
class frmTransmittalReport : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(bool blnAddForTransmittal MEMBER blnAddForTransmittal)
    Q_PROPERTY(QString BatchStatus MEMBER BatchStatus)
public:
    explicit frmTransmittalReport(QWidget* parent = nullptr);
    void loadScreen() override;

    // ---- window state
    /// "NEW": the grid is a new batch; "": the grid shows a numbered transmittal that added claims join.
    QString BatchStatus;
    /// The outcome of the last pick from the list of claims for transmittal.
    bool blnAddForTransmittal = false;
    /// True while the grid holds the claims transmitted on the date.
    bool TransmittedListShown = false;
    /// The index number of the batch in hand ("" until a generation gives one).
    QString BatchIndexNumber;

    // ---- what the list of claims for transmittal (frmForTransmittal) calls: it sets the admission box
    //      (txtAdmNum) and adds, or stages, finds and renumbers rows of the grid
    Q_INVOKABLE void AddForTransmittal();
    /// Stages one claim; false when it was refused (with its message) or the staging failed.
    Q_INVOKABLE bool AddPatientToGrid(const QString& idNum);
    Q_INVOKABLE bool isAdded(const QString& idNum) const;
    Q_INVOKABLE int GetRow(const QString& idNum);
    Q_INVOKABLE void RowNumber();
    /// The grid as the list of claims for transmittal reads and changes it.
    Q_INVOKABLE QObject* Transmittal() const;

    // ---- the lists, as the tests and the benchmarks run them
    /// The refresh with the current type, as a change of the date or of a box makes it: the staged claims
    /// of the options, or the claims transmitted on the date; a failing statement is shown, not thrown.
    void refresh();
    /// The claims transmitted on the date for the member type (the refiled ones when `refiled`).
    void LoadList(const QDate& date, const QString& memberType, bool refiled);
    void ClearGrid();
    /// The claim keys of the data rows that hold one, in grid order (trimmed).
    QStringList gridKeys() const;
    /// The member-type code of the options.
    QString memberTypeCode() const;
    /// A row of the grid holds a transmittal number (column 4).
    bool CheckRow() const;
    /// A row of the grid holds a claim key (column 1).
    bool ThereAreEntries() const;
    /// Records one claim in the transmittal of `datTransDate` (Medic_InsertTransmittal): the claim key,
    /// the employee code, the date, the refiled value and the view code.
    void InsertTransmittal(const QString& strId, const QString& strUserID, const QString& datTransDate, bool blnRefiled,
                           int BatchTrans);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// The refresh: the staged claims of the options, or the claims transmitted on the date.
    void optTransType_Click(int index);

    // ---- controls, in entry order
    QGroupBox* Frame1;
    QLineEdit* txtAdmNum;
    QPushButton* cmdAdd;
    QGroupBox* Frame2;
    QDateEdit* dpTransDate;
    QGroupBox* Frame3;
    QComboBox* cmbType;
    QGroupBox* Frame4;
    ListGrid* flexMSHEntry;
    QGroupBox* Frame8;
    QRadioButton* optTransType[6] = {};  // 1 Fee For Service, 2 Case Rate, 5 Transmitted
    QCheckBox* chkRefiled;
    QGroupBox* Frame9;
    QRadioButton* optRefiled[2];  // RTH, Denied
    QPushButton* cmdForTransmittal;
    QCheckBox* chkAlphabetically;
    QCheckBox* chkTransmitted;
    QCheckBox* chkOutRight;
    QCheckBox* chkDirect;
    QCheckBox* chkVoluntary;
    QWidget* Frame6;
    QCheckBox* chkHemo;
    QCheckBox* chkEClaims;
    QRadioButton* OptCancer[5];  // Hemo, Radio Therapy, Chemo, Other, TP
    QWidget* fraRAVO;
    QPushButton* cmdDelete;
    QPushButton* cmdClear;
    QPushButton* cmdReprint;
    QGroupBox* Frame5;
    QRadioButton* optOptions[3];  // Employed, Pensioner, Self Employed (Indigent)
    QGroupBox* Frame7;
    QRadioButton* optAll[5];  // All, I.P., O.P., Case Rate, Fee For Service
    QPushButton* cmdGenerate;
    QPushButton* cmdGenerateNew;
    QPushButton* cmdGenerateXML;
    QPushButton* cmdClose;

    // ---- window state

    // ---- codes of the options
    QString refiledFlag() const { return isTicked(chkRefiled) ? QStringLiteral("1") : QStringLiteral("0"); }
    QString refiledKind() const;
    QString transmittalKind() const;
    int viewCode() const;
    QString sortFlag() const;
    QString transmittalCategory() const;
    /// The options as the numbering reads them.
    transmittal::Options options() const;

    // ---- the lists
    void ClearGridNew();
    /// The first data row whose "Adm. #" (trimmed) is `admNum` (trimmed); 0 when none.
    int SearchFromList(const QString& admNum) const;

    // ---- adding and removing claims
    void cmdAdd_Click();
    void cmdForTransmittal_Click();
    void cmdDelete_Click();
    /// The opened claim's hospital claim: room and board, drugs, others and O.R.
    double ClaimAmount() const;

    // ---- generating
    void cmdGenerate_Click();
    void cmdGenerateNew_Click();
    void cmdGenerateXML_Click();
    void cmdReprint_Click();
    void cmdClear_Click();
    /// The patient names of those rows, in the same order.
    QStringList gridNames() const;

    void build();
    void loadTypes(bool caseTypes);
    void connectHandlers();
    static bool isTicked(const QCheckBox* box);
    /// Un-chooses an option of an exclusive group (the group may then have none chosen).
    static void unchoose(QRadioButton* option);
    int chosenView() const;  // index of the View List option chosen, -1 none
    void setAddCaption(const QString& caption);
    void gridCellChanged(bool focusOrEnter);
    void viewOptionClicked(int index);
    void cmbTypeClicked();
    /// Client ZUH: the SSS or GSIS categories shown, captioned by the type, or hidden for another type.
    void showMemberCategories();
    void clearBox(bool focus);
    /// The view check of Generate and the tentative letter: false (with its message) when a key of the
    /// grid does not match the I.P. or O.P. view.
    bool viewMatchesKeys();
    /// Why a pick or an Add is refused before its claim is opened; "" when it passes. `addCommand`
    /// for the Add command's own checks (refile tags, "already numbered" messages).
    bool alreadyNumbered(const QString& key) const;
    void writeRow(bool forPick);
    void stageTransmittalType(const QString& packageId);
    void showLetter(const QString& number, bool generation);
    QStringList letterKeys_;
    /// Picks of claims that carry a number of the kind being built: the number is cleared only when
    /// the claim is staged or generated (key → column).
    QHash<QString, database::claims::NumberColumn> pendingClears_;
    bool loading_ = false;
    bool closeAsked_ = false;
    /// The last transmittal number a claim of a joined transmittal carried; kept while the window is
    /// loaded.
    QString batchTransmittalNum_;
};
