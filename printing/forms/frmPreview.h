#pragma once
// The preview of a report file: the pages of the page range, one surface per
// page, with paging, scrolling and printing of the same range.

#include "printing/Interprete.h"

#include <QDialog>
#include <QList>
#include <QWidget>

#include <optional>

class QScrollBar;
class QToolBar;

// One page of the preview: a page-sized surface that paints its drawings
// through the same routine as the printer.
class SuperficiePrevia : public QWidget
{
    Q_OBJECT
public:
    SuperficiePrevia(QWidget *parent, report::Superficie superficie);
    const report::Superficie &superficie() const { return m_superficie; }

Q_SIGNALS:
    void pintada();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    report::Superficie m_superficie;
};

class frmPreview : public QDialog
{
    Q_OBJECT
public:
    // sRut: the report file's name inside the report folder; rango: the
    // pages it shows and prints (every page without one).
    explicit frmPreview(const QString &sRut,
                        const std::optional<report::RangoHojas> &rango = std::nullopt,
                        QWidget *parent = nullptr);

    // Reads the file for the preview and shows the first surface.  False when
    // the preview must not open (a malformed line; its message was shown).
    bool Form_Load();
    // 0 the first surface, -1 the next, -2 the previous.
    void pMostrar(int nroHoja);
    // Buttons 2 "Pag Anterior", 3 "Pag Sgt", 4 "Imprimir", 5 "Salir".
    void tlbPrevia_ButtonClick(int indice);

    int iNroHoja() const { return m_nroHoja; }
    int iTotHojas() const { return int(m_superficies.size()); }
    SuperficiePrevia *superficie(int i) const { return m_superficies.value(i); }
    const std::optional<report::RangoHojas> &rango() const { return m_rango; }

protected:
    // The wheel scrolls the page (sideways with Shift).
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void colocaSuperficie();
    void ajustaBarras();

    QString m_sRut;
    std::optional<report::RangoHojas> m_rango;
    QWidget *m_fondo;
    QScrollBar *m_vertical;
    QScrollBar *m_horizontal;
    QToolBar *m_toolbar;
    QList<SuperficiePrevia *> m_superficies;
    int m_nroHoja = 0;
};

// Shows ("Vprevia") or prints (any other sTipo) the pages of the range of a
// report file of the report folder (every page without a range).  The reader
// reports its own failures; true when the file was shown or printed whole.
bool MuestraReporte(const QString &sNombreArchivo,
                    const QString &sTipo,
                    const std::optional<report::RangoHojas> &rango = std::nullopt);
