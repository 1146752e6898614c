// Every field of every window learns of its entering and leaving from the
// catalogue (core/forms: the filtered box, Presencia), which knows that a
// message box or another window taking the focus is not the user leaving.  A
// window that hooked a field's focus events itself (the spouse's birth date
// did) ran its leaving under every message box and wiped a date half typed.
// No window may do so: this reads the windows' sources for a focus hook.
#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

TEST(GanchosDeFoco, NoWindowHooksTheFocusEventsOfItsFields)
{
    const QDir raiz(QStringLiteral(TEST_DATA_DIR "/../.."));
    ASSERT_TRUE(raiz.exists(QStringLiteral("core/forms/Presencia.h"))) << raiz.path().toStdString();
    static const QRegularExpression gancho(QStringLiteral(
        R"(\bfocus(In|Out)Event\b|QEvent::Focus(In|Out|AboutToChange)\b|\bfocusChanged\b)"));
    int archivos = 0;
    QStringList hallados;
    for (const char *carpeta : {"declaration", "annexes", "printing"}) {
        QDirIterator it(raiz.filePath(QString::fromLatin1(carpeta)),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            ++archivos;
            const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lineas.size(); ++i)
                if (gancho.match(lineas.at(i)).hasMatch())
                    hallados << raiz.relativeFilePath(f.fileName()) + QLatin1Char(':')
                                    + QString::number(i + 1) + QStringLiteral(": ")
                                    + lineas.at(i).trimmed();
        }
    }
    EXPECT_GT(archivos, 50); // the folders were read
    EXPECT_TRUE(hallados.isEmpty()) << hallados.join(QLatin1Char('\n')).toStdString();
}

} // namespace
