#pragma once
// The grids of the program's lists, made one way: whole rows, one row
// selected at a time, no editing, rows of one height, columns that fit their
// headings and values, Tab and Shift+Tab that leave the grid; and the return
// to the row nearest a remembered one once a list has been read again.

class QString;
class QTableView;
class QWidget;

// How a grid's columns come to fit their headings and values.
enum class ColumnasGrilla {
    // The user may size them; its window widens them as it opens, and they
    // widen inside the grid as the rows are read again
    // (medidas::AjustaAlMostrar and EnsanchaColumnas).
    AlMostrar,
    // They follow their headings and values at every change (the grids of
    // the declaration form, whose size its tabs decide).
    AlContenido,
};

// Makes the grid a list grid.
void PreparaGrilla(QTableView *grilla, ColumnasGrilla columnas = ColumnasGrilla::AlMostrar);
// A new list grid named `nombre`.
QTableView *NuevaGrilla(const QString &nombre,
                        QWidget *padre,
                        ColumnasGrilla columnas = ColumnasGrilla::AlMostrar);
// Makes the row at the remembered position current again, or the nearest row
// left (the last) when the list is shorter now; nothing when the list is
// empty or no row was remembered (-1).
void VuelveAFilaCercana(QTableView *grilla, int recordada);
