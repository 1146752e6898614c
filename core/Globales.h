#pragma once
// The process-wide variables through which Mirdal's windows hand each other the
// current return, the mode of the next window and the environment read at
// start-up.  Every one starts empty; ReiniciaGlobales() empties them again.

#include <QSqlDatabase>
#include <QString>

class Libreria;

// Declaration key of the current return.
inline QString gsRuc;
inline QString gsPeriodo;
inline QString gsFormulario;
inline int giSemana = 0;
inline QString gsCorrel;
inline QString gsNOrden;
inline QString gsControl;
inline QString gsNombre;

// Mode variables.
inline int giOpcion = 0;        // 1 new, 2 modify (also order number), 3 delete
inline bool gbEnviadas = false; // work on sent returns
inline bool gbRegistraOrden = false;
inline bool gbOrdenCambiado = false;
inline int gbyConsulta = 0; // 1 professions, 2 banks, 3 UIT
inline bool gbModificado = false;
inline bool gbCargando = false;

// Shared values.
inline QString gsUIT;
inline double gdTasaDividendos = 0;
inline QString gsRutaArchivo;

// Environment.
inline QString gsSysPath;
inline QString gsRutaBase;
inline QString gsRutaRpt;
inline QString gsRutaTmp;
inline QString gsUsuario = QStringLiteral(" ");
inline QSqlDatabase gdbDatos;
inline Libreria *goLibreria = nullptr;
// The family's utility component: goLibreria, or a private instance while the
// program has not created it (it keeps no state).
const Libreria &libreria();

// The connection name of gdbDatos.
inline const QString kConexionMirdal = QStringLiteral("mirdal");

// Empties every variable (the state of a program that has just started).
void ReiniciaGlobales();
