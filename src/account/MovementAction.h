#pragma once

#include "data/RowSet.h"

#include <QDate>
#include <QString>

// What a double-click on a cell of the movement grid opens, by the clicked
// column's position in the grid (the columns of ap_CariHareket in their
// order): the "E-Belge" column (8) opens the portal page of a row whose
// EBELGE is "Getir"; any of the eight data columns (0 ... 7) opens the
// invoice detail of an invoice movement (HAREKET_TURU "B" or "C"); anything
// else opens nothing.
struct MovementAction
{
    enum Kind { None, EDocument, Invoice };
    Kind kind = None;
    // EDocument
    QString uuid;
    QString tip;
    // Invoice: number, date and kind (FTIRSIP) of the document, which a
    // sales invoice and a returns invoice of the same number and date tell
    // apart.
    QString belgeNo;
    QDate tarih;
    QString ftirsip;

    static constexpr int EDocumentColumn = 8;
    static constexpr int DataColumns = 8;

    static MovementAction forCell(const RowSet &rows, int row, int column);
};
