#pragma once
// A family environment for the identification and consistency checks: the
// installer's tables and reference rows (the document types the checks look
// up, the working tables they read) and the database connected.

#include "core/Globales.h"
#include "platform/database.h"
#include "tests/support/TestEnvironment.h"
#include "tools/Entorno.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace validacion {

// The declarant of the fixtures: a valid RUC.
inline QString RucDeclarante()
{
    return vuk::rucWithCheckDigit(QStringLiteral("1007654321"));
}
// A RUC of the right form whose check digit is wrong.
inline QString RucInvalido()
{
    const QString r = vuk::rucWithCheckDigit(QStringLiteral("1012345678"));
    return r.left(10) + QString::number((r.at(10).digitValue() + 1) % 10);
}

// Items of the document-type lists as the form's lists show them.
inline QString ItemDni()
{
    return QStringLiteral("01  -  DOC. NACIONAL DE IDENTIDAD");
}
inline QString ItemRucLista()
{
    return QStringLiteral("06  -  REG. UNICO DE CONTRIBUYENTES");
}
inline QString ItemPasaporte()
{
    return QStringLiteral("07  -  PASAPORTE");
}

class Entorno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        // The program's tables and reference rows, as the installer leaves them.
        ASSERT_TRUE(env.install());
        ASSERT_TRUE(env.connect());
        env.messages.clear();
        gsRuc = RucDeclarante();
        gsPeriodo = QStringLiteral("2005");
        gsFormulario = QStringLiteral("0762");
    }

    // The findings file as bytes.
    QByteArray Mens() const
    {
        QFile f(env.env().sysDir + QStringLiteral("Mens.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<no file>");
        return f.readAll();
    }
    // Lines as the check must write them: Windows-1252, CR LF after each.
    static QByteArray Bytes(const QStringList &lines)
    {
        QStringEncoder cp1252("windows-1252");
        QByteArray out;
        for (const QString &l : lines)
            out += QByteArray(cp1252.encode(l)) + "\r\n";
        return out;
    }

    // The file's text, for failure messages.
    static QString Texto(const QByteArray &bytes)
    {
        QStringDecoder cp1252("windows-1252");
        return cp1252.decode(bytes);
    }

    TestEnvironment env;
};

} // namespace validacion
