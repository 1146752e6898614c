// The preview of a long report: from opening it until its first page is
// painted, beside a bare Qt program that paints one page of the same text on
// the same kind of widget, in the same run.  The report is as long as that of
// a return with 1,000 annex rows: the three form pages and the listing pages
// of the rows.  Target: the preview's median at most 2 times the bare one's.
#include "bench/Medicion.h"
#include "core/Globales.h"
#include "printing/Interprete.h"
#include "printing/ReporteDeclaracion.h"
#include "printing/forms/frmPreview.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kFilas = 1000;
constexpr int kFilasPorHoja = 45;

// The report file: form pages full of positioned texts and boxes, then the
// listing of the annex rows, every page opened by the page frame.
bool escribeReporte(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    report::ReportWriter w(&f);
    w.giAnchoPagina = 104;
    report::SeleccionImpresion sel;
    report::TrabajoReporte t(w, sel, QSqlDatabase());
    gsRuc = QStringLiteral("10401234567");
    gsNombre = QStringLiteral("NÚÑEZ ROSA");
    for (int p = 0; p < 3; ++p) {
        const int hoja = t.CabeceraHoja(0, {});
        if (p == 0) {
            w.ImprimeLinea(report::HeadLine::font());
            w.ImprimeLinea(report::HeadLine::colorFormulario());
        }
        for (int i = 0; i < 60; ++i) {
            const int y = 2000 + i * 220;
            w.ImprimePos(300,
                         y,
                         QStringLiteral("Casilla %1 descripción de la renta del ejercicio")
                             .arg(100 + i),
                         false,
                         8,
                         hoja);
            w.ImprimePos(9275,
                         y,
                         QStringLiteral("     %1").arg(1234567 + i * 17),
                         i % 5 == 0,
                         8,
                         hoja);
            w.ImprimeCuadro(9200, y - 20, 11000, y + 200, hoja);
        }
    }
    int hoja = 0;
    for (int r = 0; r < kFilas; ++r) {
        if (r % kFilasPorHoja == 0)
            hoja = t.CabeceraHoja(150, r == 0 ? QStringLiteral("F0762RETDET") : QString());
        const int y = 2300 + (r % kFilasPorHoja) * 280;
        const QStringList columnas{QString::number(r + 1),
                                   QStringLiteral("20100%1").arg(r, 6, 10, QLatin1Char('0')),
                                   QStringLiteral("200512"),
                                   QStringLiteral("01"),
                                   QStringLiteral("0001"),
                                   QStringLiteral("%1").arg(r * 7, 8, 10, QLatin1Char('0')),
                                   QStringLiteral("15/03/2005"),
                                   QStringLiteral("%1.00").arg(1000 + r, 12)};
        int x = 300;
        for (const QString &c : columnas) {
            w.ImprimePos(x, y, c, false, 8, hoja);
            x += 1300;
        }
    }
    return true;
}

// The bare program's page: the same texts and lines painted straight from
// memory on a page-sized widget in a dialog of the size the preview opens at.
class PaginaDesnuda : public QWidget
{
public:
    PaginaDesnuda(QWidget *parent, const QList<report::Trazo> &trazos)
        : QWidget(parent)
        , m_trazos(trazos)
    {
        setFixedSize(17000 / 15, 30000 / 15);
    }
    bool pintada = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xC0, 0xFF, 0xFF));
        p.setViewport(rect());
        p.setWindow(0, 0, 17000, 30000);
        for (const report::Trazo &t : m_trazos) {
            if (t.tipo == report::Trazo::Tipo::Linea) {
                p.setPen(QPen(Qt::black, 0));
                p.drawLine(t.x, t.y, t.x2, t.y2);
                continue;
            }
            QFont f(t.fuente);
            f.setPixelSize(t.tamano * 20);
            f.setBold(t.negrita);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRectF(t.x, t.y, 40000, 40000),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       t.texto);
        }
        pintada = true;
    }

private:
    QList<report::Trazo> m_trazos;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    gsRutaRpt = dir.path();
    const QString archivo = QStringLiteral("00000001.PRN");
    if (!escribeReporte(dir.filePath(archivo))) {
        std::fprintf(stderr, "cannot write the report\n");
        return 1;
    }
    QFile f(dir.filePath(archivo));
    f.open(QIODevice::ReadOnly);
    const QByteArray contenido = f.readAll();
    const int lineas = int(contenido.count('\n'));

    // The first page's drawings, for the bare program.
    const report::RangoHojas primeraHoja{1, 1};
    report::VistaPrevia vista;
    report::LeePrevia(dir.filePath(archivo), primeraHoja, &vista);
    const QList<report::Trazo> primera = vista.superficies.first().trazos;
    {
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < 5; ++i)
            report::LeePrevia(dir.filePath(archivo), primeraHoja, &vista);
        std::printf("reading alone: %.1f ms\n", reloj.nsecsElapsed() / 5e6);
    }

    const int vueltas = Vueltas(argc, argv, 15);
    QList<double> previa, desnuda;
    // The size the preview opens at: the bare program's dialog takes it.
    QSize tamano;
    for (int i = 0; i < vueltas; ++i) {
        {
            QElapsedTimer reloj;
            reloj.start();
            frmPreview forma(archivo, primeraHoja);
            bool pintada = false;
            if (!forma.Form_Load())
                return 1;
            QObject::connect(forma.superficie(0), &SuperficiePrevia::pintada, [&] {
                pintada = true;
            });
            forma.show();
            while (!pintada && reloj.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            previa << reloj.nsecsElapsed() / 1e6;
            tamano = forma.size();
        }
        {
            QElapsedTimer reloj;
            reloj.start();
            QDialog forma;
            forma.setFixedSize(tamano);
            QWidget fondo(&forma);
            fondo.setGeometry(QRect(QPoint(0, 0), tamano));
            PaginaDesnuda pagina(&fondo, primera);
            pagina.move(-100 / 15, 0);
            forma.show();
            while (!pagina.pintada && reloj.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            desnuda << reloj.nsecsElapsed() / 1e6;
        }
    }
    const double p = mediana(previa), d = mediana(desnuda);
    std::printf("report: %d lines, %lld bytes, %d annex rows, first page %lld drawings\n",
                lineas,
                static_cast<long long>(contenido.size()),
                kFilas,
                static_cast<long long>(primera.size()));
    std::printf("preview until first page painted: median %.1f ms\n", p);
    std::printf("bare Qt page painted:             median %.1f ms\n", d);
    std::printf("ratio %.2f (target <= 2.00) %s\n",
                d > 0 ? p / d : 0,
                d > 0 && p / d <= 2.0 ? "OK" : "OVER");
    return Meta(d > 0 && p / d <= 2.0);
}
