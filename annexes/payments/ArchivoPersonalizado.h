#pragma once
// The personalised data file: a zip archive named after the taxpayer's RUC
// holding eleven text files (extensions 001 to 011), one record per line, each
// field closed by "|".  The file number fixes the record kind, the working
// table, the box and the count of "|" per line.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class Libreria;

namespace personalizado {

// Record kinds.
enum Clase : int { kPago = 1, kMontoPeriodo = 2, kRecibo = 3, kPagoCuenta = 4 };

struct ArchivoDeDatos
{
    int numero;        // 1 to 11
    int clase;         // record kind
    const char *tabla; // working table
    const char *casilla;
    int separadores; // "|" per line
};

constexpr int kArchivos = 11;
// The eleven files in load order (index numero - 1).
const QList<ArchivoDeDatos> &Archivos();

// Box of the running total of the tax paid of file 01 (the twelfth total).
inline constexpr const char *kCasillaTributoAlquiler = "133";

// The 15-character base name of a taxpayer's archive: a check character, "762"
// and the RUC with each digit substituted; empty unless the RUC has exactly 11
// characters.
QString KeyNombreArchivo(const QString &ruc, const Libreria &libreria);
// The RUC with each digit substituted (the archive names' digit table).
QString SustituyeDigitos(const QString &ruc);

// The names of the eleven files of a base name ("<base>.001" ... "<base>.011").
QString NombreArchivo(const QString &base, int numero);
QStringList NombresArchivos(const QString &base);

// The records of a file, in the family's code page: a line ends with a
// carriage return, optionally followed by a line feed; the first empty or
// blank line ends the file.  The lines are read in place, as views of the
// file's text.
class LineasArchivo
{
public:
    LineasArchivo() = default;
    // Lines already split (each one a record).
    LineasArchivo(const QStringList &lineas);

    qsizetype size() const { return m_inicio.size(); }
    bool isEmpty() const { return m_inicio.isEmpty(); }
    QStringView at(qsizetype i) const
    {
        return QStringView(m_texto).mid(m_inicio.at(i), m_largo.at(i));
    }

private:
    friend LineasArchivo Lineas(const QByteArray &contenido);
    QString m_texto;
    QList<qsizetype> m_inicio;
    QList<qsizetype> m_largo;
};

LineasArchivo Lineas(const QByteArray &contenido);

// A well-formed file: every line ends (after trailing blanks) with "|" and
// holds exactly `separadores` of them.  On failure *lineaFallida is the first
// bad line (from 1).
bool CuentaPye(const LineasArchivo &lineas, int separadores, int *lineaFallida = nullptr);

// The fields of a line, each upper-cased and trimmed; text after the last "|"
// is not a field.  The second form fills a list kept from line to line,
// reusing its texts' memory.
QStringList SeparaCampos(const QString &linea);
void SeparaCampos(QStringView linea, QStringList &campos);

} // namespace personalizado
