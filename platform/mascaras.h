#pragma once
// Every mask the system shows or types a value through, each named once: the
// display masks that vb::Format lays a number or a date into (vbformat.h says
// how), and the input masks of the masked boxes.  Two spellings that show
// the same text are one mask here: where the commas of a mask stand, and how
// many optional places ("#") stand before its first "0", change nothing
// ("#,###,###,##0" is "###,###,###,##0"), and ".#0" always shows two
// decimals, as ".00" does.

#include <QString>

namespace vb {

// ---- whole amounts -------------------------------------------------------

// With thousands separators: 1234567 is "1,234,567", zero "0".
inline const QString kMascaraEntera = QStringLiteral("###,###,###,##0");
// The same, with nothing for zero.
inline const QString kMascaraEnteraSinCero = QStringLiteral("###,###,###,###");
// In parentheses (the deductions and credits): "(1,234)".
inline const QString kMascaraParentesis = QStringLiteral("(###,###,###,##0)");
// In parentheses, "()" for zero.
inline const QString kMascaraParentesisSinCero = QStringLiteral("(###,###,###,###)");
// A negative amount in parentheses, any other without: "1,234", "(1,234)".
inline const QString kMascaraEnteraConSigno = QStringLiteral("###,###,###,##0;(###,###,###,##0)");
// Plain digits, as a box holds an amount while it is typed and as a return
// stores it: "1234567", "-5".
inline const QString kMascaraPlana = QStringLiteral("###########0");
// Plain digits, with nothing for zero.
inline const QString kMascaraPlanaSinCero = QStringLiteral("###########");

// ---- amounts with decimals -----------------------------------------------

// Two decimals with thousands separators: "1,234.50", "0.00".
inline const QString kMascaraDecimal = QStringLiteral("###,###,###,##0.#0");
// The same in parentheses: "(1,234.50)".
inline const QString kMascaraDecimalParentesis = QStringLiteral("(###,###,###,##0.#0)");
// Two decimals, plain, as the working tables store an amount: "1234.50".
inline const QString kMascaraDecimalPlana = QStringLiteral("###########0.#0");
// Two decimals, plain, without a zero before the point: "1234.50", ".50".
inline const QString kMascaraDecimalPlanaSinCeroInicial = QStringLiteral("###########.#0");
// Four decimals: "0.0410", "3.1416".
inline const QString kMascaraCuatroDecimales = QStringLiteral("##0.#000");
// An amount with every decimal it has (up to 36): "0.125", "3.".
inline const QString kMascaraExacta = QStringLiteral("0.") + QString(36, QLatin1Char('#'));

// ---- codes and dates -----------------------------------------------------

// A code of two digits: 7 is "07".
inline const QString kMascaraCodigo = QStringLiteral("00");
// A period from its digits: 32005 is "03/2005".
inline const QString kMascaraPeriodo = QStringLiteral("0#/####");
// A date from its digits: 1032005 is "01/03/2005".
inline const QString kMascaraFechaDigitos = QStringLiteral("0#/0#/####");
// A date: "01/03/2005".
inline const QString kMascaraFecha = QStringLiteral("dd/mm/yyyy");

// ---- input masks of the masked boxes -------------------------------------

// A month of 2005 typed as its two digits: "04/2005".
inline const QString kMascaraEntradaPeriodo = QStringLiteral("99/2\\0\\05;_");
// A date typed as its eight digits: "01/03/2005".
inline const QString kMascaraEntradaFecha = QStringLiteral("99/99/9999;_");

} // namespace vb
