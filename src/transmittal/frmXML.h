// The electronic claims screen: the transmittals of a date ticked into the user's selection, and the file.
#pragma once

#include "Recordset.h"
#include "ScreenHost.h"

#include <optional>

class ListGrid;
class QCheckBox;
class QGroupBox;
class QPushButton;

/// "XML": lists the transmittal numbers of the transmittal date (of the member type chosen on the
/// Transmittal Report, or of every type with "Show All"), keeps the ticked ones as the user's
/// selection (Medicare.tbmed_dumpXMLTransmittal), shows the claims of the transmittal last chosen, and
/// on "GENERATE XML" writes the electronic claims file "XML<number>.xml" of the selection.
class frmXML : public ui::Screen {
    Q_OBJECT
    Q_PROPERTY(short MedicType MEMBER MedicType)
    Q_PROPERTY(QString TransDate MEMBER TransDate)
    Q_PROPERTY(QString TransmittalNum MEMBER TransmittalNum)
    Q_PROPERTY(QString XMLNum MEMBER XMLNum)
public:
    explicit frmXML(QWidget* parent = nullptr);
    void loadScreen() override;

    /// Position, from 0, of the member type chosen on the Transmittal Report (the code is one more).
    short MedicType = 0;
    /// The transmittal date as the Transmittal Report gives it (its date picker's value as text).
    QString TransDate;
    /// The transmittal of the current row of the list, whose claims the patient list shows.
    QString TransmittalNum;
    /// The electronic transmittal number last worked out.
    QString XMLNum;

    void Form_Load();
    void LoadTransmittalsAll();
    void LoadTransmittalPatients();
    void ClearXmlSelection();
    /// The number of the user's selection for the transmittal date; kept in XMLNum.
    QString LoadXmlNumberAll();
    /// Writes the file of the user's selection; false (after a message) when nothing was written.
    bool GenerateXmlFile();
    /// Writes the file of every claim of the transmittal date (the second writer); false (after a
    /// message) when nothing was written.
    bool WriteXmlAll();

    /// True when the row's tick cell shows the tick.
    bool isTicked(int row) const;

private:
    void grdBatch_Click(int row);
    void chkSelectAll_Click();
    void chkShowAll_Click();
    void cmdGenerateXML_Click();

    QGroupBox* fraBatch;
    ListGrid* grdBatch;
    QGroupBox* Frame1;
    ListGrid* grdPatient;
    QCheckBox* chkShowAll;
    QCheckBox* chkSelectAll;
    QPushButton* cmdGenerateXML;
    QPushButton* Command1;

    /// Lists the transmittal numbers of the date: of the member type when given, else all.
    void fillTransmittals(const std::optional<QString>& memberType);
    void setTick(int row, bool ticked);
    QString user() const;
    /// Writes `number`'s file from the claim rows in the folder of the electronic claims files, all or
    /// nothing; shows the outcome.
    bool writeFile(const QString& number, const db::Recordset& claims, int variant);
};
