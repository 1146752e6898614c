/*
 * Builds, once and on first use, the fixed list of PARAM rows from constant tables, in the order
 * in which the rows are written. Each row carries a group number, an argument, a funcion text and
 * a correl. Most funcion texts are literal. A document type's funcion is a 130-column line:
 * funcionTipoDocumento writes each attribute at its column through pon. Table-registry rows take
 * their funcion from FuncionRegistroTabla. Operation and asset names are filled to a fixed width.
 */
#include "installer/Parametros.h"

namespace installer {

namespace {

// Document types: the columns of their fixed-position attributes.
struct TipoDocumento
{
    // argumento and correl go into the row as they stand; the other columns are laid out in
    // funcion by funcionTipoDocumento at fixed positions.
    const char *argumento, *nombre, *corto, *codigo, *longitud, *indicadores, *orden, *listas,
        *indicador126, *tipoDato, *exacta, *correl;
};

// clang-format off

const TipoDocumento kTiposDocumento[] = {
    {"-", "SIN DOCUMENTO", "", "", "15", "000000", "00", "000000000000100000000000000000000000000", "0", "0", "1", "001"},
    {"0", "OTROS TIPOS DE DOCUMENTOS", "OTROS", "", "15", "000000", "15", "000000000000000000000000001011101111001", "1", "0", "0", "015"},
    {"1", "DOC. NACIONAL DE IDENTIDAD", "DNI", "2", "08", "111110", "03", "111111111111111111111111110111110111111", "1", "5", "1", "002"},
    {"2", "CARNET DE FUERZAS POLICIALES", "CARNET FFPP", "3", "12", "111111", "05", "111111111111111111111111110111110111001", "1", "0", "0", "006"},
    {"3", "CARNET DE FUERZAS ARMADAS", "CARNET FFAA", "4", "12", "111111", "06", "111111111111111111111111110111110111001", "1", "0", "0", "007"},
    {"4", "CARNET DE EXTRANJERIA", "CARNET EXT.", "5", "12", "111111", "07", "111111111111111111111111111111111111111", "1", "0", "0", "008"},
    {"5", "LIBRETA-CEDULA TRIBUTARIA", "L.T./C.T.", "", "10", "100000", "11", "000000000000000000000100000000000000000", "0", "0", "0", "009"},
    {"6", "REG. UNICO DE CONTRIBUYENTES", "RUC", "", "11", "000110", "01", "000001000001100111011111010111110111111", "0", "5", "1", "010"},
    {"7", "PASAPORTE", "PASAPORTE", "6", "12", "111111", "08", "111111111111111111111111111111111111111", "1", "0", "0", "011"},
    {"8", "DOC. PROVISIONAL DE IDENTIDAD", "DPI", "2", "08", "111010", "04", "111111111111000000100000000100010111000", "1", "5", "1", "012"},
    {"10", "AUTOGENERADO", "AUTOGENERADO", "1", "15", "001001", "09", "010000011001000000100000000000000000000", "1", "0", "1", "003"},
    {"11", "PART. DE NACIMIENTO-IDENTIDAD", "P. NAC.", "1", "15", "001001", "10", "010000011001000000100000000000010111000", "1", "0", "0", "014"},
    {"12", "DOC. EDUCACION SUPERIOR", "ED. SUP", "", "15", "000001", "14", "000000001010000000100000000000000000000", "1", "0", "0", "013"},
    {"13", "TRAB. MENOR DE EDAD/INTERDICT", "MENOR/INTER.", "1", "15", "010001", "13", "100111000110000000100000000000000000000", "1", "0", "1", "005"},
    {"14", "TRABAJADOR MENOR DE EDAD", "MENOR EDAD", "1", "15", "010001", "13", "100111000110000000100000000000000000000", "1", "0", "1", "017"},
    {"15", "INTERDICTO", "INTERDICTO", "1", "15", "010001", "13", "100111000110000000100000000000000000000", "1", "0", "1", "018"},
    {"99", "CONSOLIDADO", "CONSOLIDADO", "9", "16", "000000", "16", "000000000000000000000000000001000000101", "1", "0", "0", "016"},
};
// clang-format on

struct Fila
{
    const char *numero, *argumento, *funcion, *correl;
};

// Operation types (919) and asset types (678): the name, filled to 69
// characters, then "11".
struct Nombre
{
    // numero is the PARAM group, argumento the code, and nombre the text that is filled out to
    // become funcion.
    const char *numero, *argumento, *nombre;
};

const Nombre kTiposOperacionYBien[] = {
    {"919", "01", "COMPRA DE BONOS"},
    {"919", "02", "COMPRA DE CERTIFICADOS"},
    {"919", "03", "INVERSION EN BOLSA DE VALORES"},
    {"919", "04", "PRESTAMOS"},
    {"919", "05", "COMPRA DE ACCIONES"},
    {"919", "06", "COMPRA DE INMUEBLES"},
    {"919", "07", "COMPRA DE VEHICULOS, AERONAVES O EMBARCACIONES"},
    {"919", "99", "OTROS"},
    {"678", "1", "BIENES MUEBLES"},
    {"678", "2", "BIENES INMUEBLES"},
    {"678", "3", "ACTIVOS MOBILIARIOS(CERTIFICADOS,ACCIONES O BONOS DE TITULIZACION)"},
    {"678", "4", "HIPOTECAS"},
    {"678", "5", "PRENDAS"},
    {"678", "6", "CREDITOS"},
    {"678", "7", "OTROS"},
};

// Pairs of code and name that become the rows of group 979.
const char *const kProfesiones[][2] = {
    {"01", "ABOGADO"},
    {"02", "ACTOR,ARTISTA Y DIRECTOR DE ESPECTACULOS"},
    {"03", "ADMINISTRADOR DE EMPRESAS (PROFESIONAL)"},
    {"04", "AGRIMENSOR Y TOPOGRAFO"},
    {"05", "AGRONOMO"},
    {"06", "ALBANIL"},
    {"07", "ANALISTAS DE SISTEMA Y COMPUTACION"},
    {"08", "ANTROPOLOGO, ARQUEOLOGO Y ETNOLOGO"},
    {"09", "ARQUITECTO"},
    {"10", "ARTESANO DE CUERO"},
    {"11", "ARTESANO TEXTIL"},
    {"12", "AUTOR LITERARIO, ESCRITOR Y CRITICO"},
    {"13", "BACTERIOLOGO, FARMACOLOGO"},
    {"14", "BIOLOGO"},
    {"15", "CARPINTERO"},
    {"16", "CONDUCTOR DE VEHICULOS DE MOTOR"},
    {"17", "CONTADOR"},
    {"18", "COREOGRAFO Y BAILARINES"},
    {"19", "COSMETOLOGO, PELUQUERO Y BARBERO"},
    {"20", "DECORADOR,DIBUJ,PUBLICISTA,DISEN.DE PUB."},
    {"21", "DEPORTISTA PROFESIONAL Y ATLETA"},
    {"22", "DIRECTOR DE EMPRESAS"},
    {"23", "ECONOMISTA"},
    {"24", "ELECTRICISTA (TECNICO)"},
    {"25", "ENFERMERO"},
    {"26", "ENTRENADOR DEPORTIVO"},
    {"27", "ESCENOGRAFO"},
    {"28", "ESCULTOR"},
    {"29", "ESPECIALISTA EN TRATAMIENTO DE BELLEZA"},
    {"30", "FARMACEUTICO"},
    {"31", "FOTOGRAFO Y OPERADORES CAMARA,CINE Y TV"},
    {"32", "GASFITERO"},
    {"33", "GEOGRAFO"},
    {"34", "INGENIERO"},
    {"35", "INTERPRETE, TRADUCTOR, FILOSOFO"},
    {"36", "JOYERO Y/O PLATERO"},
    {"37", "LABORATORISTA (TECNICO)"},
    {"38", "LOCUTOR DE RADIO, TV"},
    {"39", "MECANICO MOTORES AVIONES Y NAVES MARINAS"},
    {"40", "MECANICO DE VEHICULOS DE MOTOR"},
    {"41", "MEDICO Y CIRUJANO"},
    {"42", "MODELO"},
    {"43", "MUSICO"},
    {"44", "NUTRICIONISTA"},
    {"45", "OBSTETRIZ"},
    {"46", "ODONTOLOGO"},
    {"47", "PERIODISTA"},
    {"48", "PILOTO DE AERONAVES"},
    {"49", "PINTOR"},
    {"50", "PROFESOR"},
    {"51", "PSICOLOGO"},
    {"52", "RADIO TECNICO"},
    {"53", "REGIDORES DE MUNICIPALIDADES"},
    {"54", "RELACIONISTA PUBLICO E INDUSTRIAL"},
    {"55", "SASTRE"},
    {"56", "SOCIOLOGO"},
    {"57", "TAPICERO"},
    {"58", "TAXIDERMISTA, DISECADOR DE ANIMALES"},
    {"59", "VETERINARIO"},
    {"60", "PODOLOGOS"},
    {"61", "ARCHIVERO"},
    {"62", "ALBACEA"},
    {"63", "GESTOR DE NEGOCIO"},
    {"64", "MANDATARIO"},
    {"65", "SINDICO"},
    {"99", "PROFESION U OCUPACION NO ESPECIFICADA"},
};

// The family's form numbers and their validity.
const char *const kFormularios[] = {
    "0601", "0605", "0606", "0607", "0610", "0615", "0616", "0617", "0618", "0619",
    "0620", "0621", "0625", "0626", "0633", "0648", "0660", "0661", "0662", "0663",
    "0664", "0665", "0666", "0667", "0668", "0669", "0670", "0680", "0681", "0682",
    "0683", "0690", "0691", "0692", "0693", "0695", "0697", "0762", "0772", "0782",
};

// Converts a literal into a QString read as UTF-8.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Writes text at a 1-based position of a line of blanks.
void pon(QString &linea, int posicion, const QString &texto)
{
    // Overwrites exactly texto.size() characters when the text fits inside the line, so the line
    // keeps its length; e.g. pon(f, 46, "15") sets columns 46 and 47.
    linea.replace(posicion - 1, texto.size(), texto);
}

QString funcionTipoDocumento(const TipoDocumento &d)
{
    // The line has 130 columns, because the last attribute, exacta, is written at column 130.
    QString f(130, QLatin1Char(' '));
    // Name, short name and code are padded or cut to 30, 12 and 1 columns, so "DNI" fills columns
    // 32 to 43. The other attributes are written as they stand, so their own length decides how
    // far each one reaches.
    pon(f, 1, s(d.nombre).leftJustified(30, QLatin1Char(' '), true));
    pon(f, 32, s(d.corto).leftJustified(12, QLatin1Char(' '), true));
    pon(f, 44, s(d.codigo).leftJustified(1, QLatin1Char(' '), true));
    pon(f, 46, s(d.longitud));
    pon(f, 49, s(d.indicadores));
    pon(f, 56, s(d.orden));
    pon(f, 59, s(d.listas));
    pon(f, 126, s(d.indicador126));
    pon(f, 128, s(d.tipoDato));
    pon(f, 130, s(d.exacta));
    return f;
}

} // namespace

// Example: "F0762CONDOMI" with 6 fields gives "F0762CONDOMI   R 1000   6", 25 characters. Names
// longer than 15 characters and counts wider than 4 digits are cut.
QString FuncionRegistroTabla(const QString &tabla, int campos)
{
    return tabla.leftJustified(15, QLatin1Char(' '), true) + QStringLiteral("R 1000")
           + QString::number(campos).rightJustified(4, QLatin1Char(' '), true);
}

const QList<FilaParametro> &FilasParametros()
{
    // Static local initialisation runs the lambda only once, even across threads, and every later
    // call returns that same list.
    static const QList<FilaParametro> filas = [] {
        QList<FilaParametro> f;
        // Rows are appended in call order, so the order of the calls below is the order in which
        // rows are written.
        auto agrega = [&f](const char *numero,
                           const QString &argumento,
                           const QString &funcion,
                           const QString &correl) {
            f.append({s(numero), argumento, funcion, correl});
        };
        // One group-044 row for each document type, in table order, so "-" comes before "0".
        for (const TipoDocumento &d : kTiposDocumento)
            agrega("044", s(d.argumento), funcionTipoDocumento(d), s(d.correl));

        agrega("404",
               QStringLiteral("20040101"),
               QStringLiteral("00003200.00"),
               QStringLiteral("011"));
        agrega("404",
               QStringLiteral("20050101"),
               QStringLiteral("00003300.00"),
               QStringLiteral("012"));
        agrega("916",
               QStringLiteral("20030101"),
               QStringLiteral("000.04100"),
               QStringLiteral("001"));
        // QString("") gives an empty but non-null correl, which is the form FilaParametro expects
        // wherever a row has no correl.
        agrega("992", QStringLiteral("0762"), QStringLiteral("1"), QString(""));

        // Each entry lists the argument, the table name and the table's field count. Entry 411
        // sits between 360 and 361, so its row is written in that place.
        const struct
        {
            const char *argumento, *tabla;
            int campos;
        } registro[] = {
            {"352", "F0762CONDOMI", 6},  {"353", "F0762DETRTA", 8},   {"354", "F0762FEXT", 6},
            {"355", "F0762FIDEI", 10},   {"356", "F0762NORMAS", 9},   {"357", "F0762PAGCTA", 8},
            {"358", "F0762PAGOS", 8},    {"359", "F0762RETCAB", 7},   {"360", "F0762RETDET", 10},
            {"411", "F0762IMPORTA", 2},  {"361", "HF0762CONDOMI", 6}, {"362", "HF0762DETRTA", 8},
            {"363", "HF0762FEXT", 6},    {"364", "HF0762FIDEI", 10},  {"365", "HF0762NORMAS", 9},
            {"366", "HF0762PAGCTA", 8},  {"367", "HF0762PAGOS", 8},   {"368", "HF0762RETCAB", 7},
            {"369", "HF0762RETDET", 10},
        };
        // Each entry becomes a group-996 row whose funcion is built by FuncionRegistroTabla.
        for (const auto &r : registro)
            agrega("996", s(r.argumento), FuncionRegistroTabla(s(r.tabla), r.campos), QString(""));

        agrega("998",
               QStringLiteral("050802020040101"),
               QStringLiteral("0 0.017IESCTT IES-RETENC. A INDEP."),
               QStringLiteral("000"));

        const char *const relaciones[][2] = {{"01", "ACCIONISTA"},
                                             {"02", "TITULAR"},
                                             {"03", "DIRECTOR"},
                                             {"04", "BENEFICIARIO"},
                                             {"99", "OTROS"}};
        for (const auto &r : relaciones)
            agrega("913", s(r[0]), s(r[1]), QString(""));

        for (const Nombre &n : kTiposOperacionYBien) {
            // Only the row of group 678 with argument "7" gets a correl, and that correl is a
            // single double-quote character; every other row here gets the empty text.
            const bool otros678 = qstrcmp(n.numero, "678") == 0 && qstrcmp(n.argumento, "7") == 0;
            agrega(n.numero,
                   s(n.argumento),
                   s(n.nombre).leftJustified(69, QLatin1Char(' '), true) + QStringLiteral("11"),
                   otros678 ? QStringLiteral("\"") : QString(""));
        }

        const char *const fideicomisos[][2] = {{"1", "BANCARIO"},
                                               {"2", "TITULIZACION"},
                                               {"7", "OTROS"}};
        for (const auto &r : fideicomisos)
            agrega("679", s(r[0]), s(r[1]), QString(""));

        for (const auto &p : kProfesiones)
            agrega("979", s(p[0]), s(p[1]), QString(""));

        // Texts are stored as they stand, including the trailing blank of "Ley ", and every norm
        // row gets correl "0".
        const char *const normas[][2] = {{"1", "Ley "},
                                         {"2", "Decreto Ley"},
                                         {"3", "Decreto Supremo"},
                                         {"4", "Decreto Legislativo"},
                                         {"5", "Decreto de Urgencia"},
                                         {"9", "Otros"}};
        for (const auto &r : normas)
            agrega("833", s(r[0]), s(r[1]), QStringLiteral("0"));

        // Each funcion is a fixed-layout text that is stored verbatim, with its inner spacing
        // kept.
        const char *const comprobantes[][2] = {
            {"02", "RECIBO POR HONORARIOS                         00100 0 1 HONO 0     1"},
            {"07", "NOTA DE CREDITO                               00001 1 1 CRED 1111011"},
            {"99", "OTROS                                         10100 0 0 OTRO 01111 0"},
        };
        for (const auto &r : comprobantes)
            agrega("233", s(r[0]), s(r[1]), QString(""));

        // Every form number gets the same funcion and the same correl, "000".
        for (const char *formulario : kFormularios)
            agrega("880",
                   s(formulario),
                   QStringLiteral("1 20050101 20991231"),
                   QStringLiteral("000"));
        return f;
    }();
    // The reference points to the static list, so it stays valid for the rest of the program.
    return filas;
}

} // namespace installer
