// Every control the declaration form shows, on each of its pages, is named
// by its own caption as a reader hears it.
#include "tests/declarationforms/FormularioDePrueba.h"
#include "tests/support/Leyendas.h"

namespace {

class Nombres : public FormularioDePrueba
{
protected:
    // Each page of the tab control, and of the tab controls on it, shown in
    // turn; `comprueba` runs on each.
    void CadaPagina(QTabWidget *tabs, const std::function<void(const QString &)> &comprueba)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            MuestraPestana(tabs, i);
            QApplication::processEvents();
            const QString donde = tabs->objectName() + QLatin1Char('/') + tabs->tabText(i);
            const auto dentro = tabs->widget(i)->findChildren<QTabWidget *>();
            if (dentro.isEmpty())
                comprueba(donde);
            for (QTabWidget *otra : dentro)
                CadaPagina(otra, comprueba);
        }
    }
};

TEST_F(Nombres, EveryControlOnEveryPageIsNamedByItsOwnCaption)
{
    CadaPagina(Control<QTabWidget>(forma, "tab0795"), [this](const QString &donde) {
        EXPECT_TRUE(prueba::CadaControlNombrado(forma.get())) << donde.toStdString();
    });
}

} // namespace
