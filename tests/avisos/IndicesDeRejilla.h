#pragma once
// A grid's indexes as a tool on the accessibility bus uses them: the index a
// grid hands out for a cell (its captions counted among its pieces) names
// that cell in every member that takes an index, and an index that names no
// cell is answered with an error.

class QTableView;

namespace prueba {

class Herramienta;

// Every cell of the grid, the last row's included, asked by its index: the
// extents, row and column at it, and the child at it, name the cell; indexes
// past its pieces, and before them, are answered with an error, and the
// program answers after each.
void CompruebaIndices(Herramienta &herramienta, QTableView *grilla);

} // namespace prueba
