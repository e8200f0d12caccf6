// ListPatients: the patient list for the payment screens and the package search.
#pragma once

#include <QString>

/// One shared instance for the payment screens; the hospital information screen keeps its own.
class ListPatients {
public:
    static ListPatients& shared();

    /// Shows frmListPatients with the (trimmed) search text and option and answers the claim key
    /// the user chose ("" when none). Errors reach the caller with the source "Tolmare.ShowList".
    QString ShowList(const QString& search, const QString& options);
    /// Checks a package code: one match is taken, none is refused with "Invalid Code!", several are
    /// offered in frmSearcher. True when a package was found or chosen; then code() and
    /// Description() hold it (otherwise they keep their values).
    bool SearchPackage(const QString& packageCode);

    QString code() const { return code_; }
    QString Description() const { return description_; }

private:
    QString code_, description_;
};
