#pragma once
// The page range of a preview: the page total of the report just written,
// a warning about large previews, and the first and last page to show, which
// the preview receives as its range.  It stays open behind each preview until
// Cancelar.

#include "core/forms/CajaFiltrada.h"
#include "printing/Interprete.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmImpxPag : public QDialog
{
    Q_OBJECT
public:
    // paginas: the page total of the report; archivo: its file name.
    frmImpxPag(int paginas, const QString &archivo, QWidget *parent = nullptr);

    // 0 "&Preliminar", 1 "&Cancelar".
    void cmdAccion_Click(int indice);

    QLineEdit *txtPagDesde() const { return m_desde; }
    QLineEdit *txtPagHasta() const { return m_hasta; }
    QLineEdit *txtTotPaginas() const { return m_total; }

private:
    // The range typed, checked; false (after its message) when it is not valid.
    bool ValidaRango(report::RangoHojas *rango);

    QString m_tag;
    QPlainTextEdit *m_texto;
    QLineEdit *m_total;
    campos::CajaFiltrada *m_desde;
    campos::CajaFiltrada *m_hasta;
    QPushButton *m_accion[2];
};
