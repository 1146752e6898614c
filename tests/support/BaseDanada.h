#pragma once
// Database files spoilt the ways seen in the field, for the connection checks
// of every program: each case says what the program must call it.

#include "core/CreacionTablas.h"
#include "platform/database.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

namespace base_danada {

struct Caso
{
    const char *nombre;
    std::function<void(const QString &)> dana; // spoils the database file at a local path
    int numero;                                // the engine number the program shows
    const char *dice;                          // a part of the text shown
};

inline void recorta(const QString &ruta)
{
    QFile f(ruta);
    f.resize(f.size() / 2);
}

// Page 1 stays (the file still opens); the pages after it are written over.
inline void sobrescribe(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite))
        return;
    const qint64 pagina = 4096;
    f.seek(pagina);
    f.write(QByteArray(int(qMin<qint64>(f.size() - pagina, 8 * pagina)), '\x5A'));
}

inline void vacia(const QString &ruta)
{
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// A sound SQLite file of something else.
inline void ajena(const QString &ruta)
{
    vacia(ruta);
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                   QStringLiteral("ajena"));
        d.setDatabaseName(ruta);
        d.open();
        QSqlQuery(d).exec(QStringLiteral("CREATE TABLE notas (texto TEXT)"));
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ajena"));
}

inline void texto(const QString &ruta)
{
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QByteArray(8192, 'x'));
}

inline const std::vector<Caso> &casos()
{
    // clang-format off
    static const std::vector<Caso> c = {
        {"half a file", recorta, db::ErrDamaged, "El archivo de base de datos está dañado"},
        {"pages overwritten", sobrescribe, db::ErrDamaged, "El archivo de base de datos está dañado"},
        {"zero bytes", vacia, db::ErrNotDatabase, "No es una base de datos del VUK: le faltan las tablas CAB, DET"},
        {"another program's database", ajena, db::ErrNotDatabase, "No es una base de datos del VUK: le faltan las tablas CAB"},
        {"not a database at all", texto, db::ErrNotDatabase, "Formato de base de datos no reconocido"},
    };
    // clang-format on
    return c;
}

// A sound file in which another program wrote a row of co-owners whose
// document number is blanks alone.  That program compares texts as the
// engine does by itself, so the blanks passed the table's rule that the
// number is not empty; the program's own comparison ignores trailing blanks
// and takes them for an empty text.  The table is created first when the
// file does not have it yet (as the installer would create it).
inline void blancosDeOtroPrograma(const QString &ruta,
                                  const QString &ruc = QStringLiteral("20100070970"))
{
    const QString conexion = QStringLiteral("otro-programa");
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
        d.setDatabaseName(ruta);
        d.open();
        QSqlQuery q(d);
        q.exec(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE name = 'F0762CONDOMI' COLLATE NOCASE"));
        if (q.next() && q.value(0).toInt() == 0)
            q.exec(tablas::SentenciaCreacion(*tablas::BuscaTabla(QStringLiteral("F0762CONDOMI"))));
        q.prepare(QStringLiteral("INSERT INTO F0762CONDOMI (tip_doc_d, doc_id_d, periodo,"
                                 " formulario, tip_doc_con, num_RUC)"
                                 " VALUES (6, ?, '2005', '0762', 6, '   ')"));
        q.addBindValue(ruc);
        q.exec();
        d.close();
    }
    QSqlDatabase::removeDatabase(conexion);
}

// The file's bytes, to show that a check changed nothing.
inline QByteArray bytes(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace base_danada
