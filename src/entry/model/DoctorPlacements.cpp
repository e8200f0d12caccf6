// The doctors' placement tables.
#include "DoctorPlacements.h"

namespace entrygrids {

namespace {

Placement at(const char* type, int position, int row) { return {QLatin1String(type), position, row}; }

/// The rows every in-patient table shares: each kind's numbered codes by rank, S4, A4 and C4 on their
/// kind's fourth row.
QVector<Placement> rankedRows() {
    return {at("S", 1, 2),  at("S", 4, 14), at("S2", 2, 6),  at("S2", 3, 10), at("S3", 3, 10), at("S4", 4, 14),
            at("A", 1, 4),  at("A", 4, 16), at("A2", 2, 8),  at("A3", 3, 12), at("A4", 4, 16), at("C", 1, 3),
            at("C", 4, 15), at("C2", 2, 7), at("C3", 3, 11), at("C4", 4, 15), at("P2", 2, 5),  at("P3", 3, 9)};
}

}  // namespace

QVector<Placement> allCaseRatesPlacement() {
    // a list that skips a rank still places A4, C4 and P4 at position 3
    QVector<Placement> t = rankedRows();
    t << at("A4", 3, 16) << at("C4", 3, 15) << at("P4", 3, 13) << at("P4", 4, 13);
    return t;
}

QVector<Placement> newFormatPlacement() {
    QVector<Placement> t = rankedRows();
    t << at("P4", 4, 13);
    return t;
}

QVector<Placement> doctorListPlacement() {
    // P4 is not named: it places by its position as any other physician code
    return rankedRows();
}

QVector<Placement> cardiologistPlacement() {
    return {at("C", 1, 3), at("C", 4, 15), at("C2", 2, 7), at("C3", 3, 11), at("C4", 4, 15)};
}

QVector<Placement> oldFormatPlacement() {
    return {at("S", 1, 2),   at("S", 4, 11), at("S2", 2, 5), at("S2", 3, 8),  at("S3", 3, 8), at("S4", 4, 11),
            at("S5", 5, 14), at("A", 1, 3),  at("A", 4, 12), at("A2", 2, 6),  at("A3", 3, 9), at("A4", 4, 12),
            at("A5", 5, 15), at("P2", 2, 4), at("P3", 3, 7), at("P4", 4, 10), at("P5", 5, 13)};
}

QVector<Placement> oldFormatListPlacement() {
    return {at("S", 1, 2),  at("S", 4, 11), at("S2", 2, 5), at("S2", 3, 8), at("S3", 3, 8), at("A", 1, 3),
            at("A", 4, 12), at("A2", 2, 6), at("A3", 3, 9), at("P2", 2, 4), at("P3", 3, 7)};
}

}  // namespace entrygrids
