// A typed return on the declaration form under a real X server: every tab and
// sub-tab is shown and saved as a picture in build/screenshots/ for a person
// to look at, and the boxes on it are checked to show their amounts formatted.
#include "core/forms/mod_Combo.h"
#include "tests/declarationforms/FormularioDePrueba.h"

#include <QComboBox>
#include <QDir>
#include <QRadioButton>

using Pantallas = FormularioDePrueba;

// Fills a return on the declaration form as a user would, then checks that sixteen boxes show
// their amounts formatted. Identification, income, debt and complementary information are entered
// in that order, with some totals coming from assistant windows. The test then walks every main
// tab and every sub-tab of the second and fourth tabs and saves a grab of the whole form after
// each switch. The pictures get numbered names so they list in the order taken. No message box may
// appear between the last clearing of messages and the end.
TEST_F(Pantallas, TypedReturnOnEveryTab)
{
    // Identification: a declarant and the three questions answered.
    QComboBox *contribuyentes = Control<QComboBox>(forma, "CmbRuc");
    // The first item's text is read next, so an empty list would leave nothing to select.
    ASSERT_GT(contribuyentes->count(), 0);
    SeleccionaCombo(contribuyentes, contribuyentes->itemText(0).left(11), 11);
    Control<QRadioButton>(forma, "optPor", 1)->click();
    Control<QRadioButton>(forma, "optSom", 0)->click();
    Control<QRadioButton>(forma, "OptRectifica", 0)->click();
    env.messages.clear();

    // Income: amounts typed and assistant totals as their windows leave them.
    AbreCon(100, QStringLiteral("12,000"));
    AbreCon(102, QStringLiteral("3,000"));
    Teclea(114, QStringLiteral("500"));
    Teclea(105, QStringLiteral("45000"));
    AbreCon(107, QStringLiteral("80,000"));
    Teclea(110, QStringLiteral("1000"));
    AbreCon(111, QStringLiteral("30,000"));
    Teclea(116, QStringLiteral("2500"));
    Teclea(519, QStringLiteral("300"));
    AbreCon(117, QStringLiteral("(4,000)"));
    Teclea(817, QStringLiteral("EMPRESA AMAZONICA SAC"));
    Teclea(229, QStringLiteral("20100000001"));
    Teclea(231, QStringLiteral("4000"));
    Teclea(822, QStringLiteral("ESTUDIO CONTABLE SRL"));
    Teclea(220, QStringLiteral("80000"));
    // Debt.
    Teclea(125, QStringLiteral("2000"));
    Teclea(128, QStringLiteral("1500"));
    Teclea(144, QStringLiteral("250"));
    Teclea(180, QStringLiteral("9999"));
    // Complementary information.
    Control<QRadioButton>(forma, "OptElabora", 1)->click();
    Control<QRadioButton>(forma, "optExonera", 1)->click();
    asistentes << 200;
    // The assistant for box 200 writes 1500 and 700 into boxes 535 and 537 and recalculates 200,
    // which is why box 200 is later expected to show "2,200".
    Frm0782::RegistraAsistente(200, [](DeclaracionParaAnexos &f, int) {
        f.Escribe(535, QStringLiteral("1500"));
        f.Escribe(537, QStringLiteral("700"));
        f.Recalcula(200);
    });
    // Return in box 200 opens the assistant registered above.
    QTest::keyClick(Enfoca(200), Qt::Key_Return);
    Sale();
    Teclea(203, QStringLiteral("800"));
    Control<QRadioButton>(forma, "optInmueble", 1)->click();
    Teclea(819, QStringLiteral("ROSA QUISPE MAMANI"));
    Teclea(212, QStringLiteral("6000"));
    // After this clear, the final check only sees messages raised while the tabs are switched and
    // the pictures are taken.
    env.messages.clear();

    // clang-format off

    const QList<QPair<int, const char *>> formateadas = {
        {105, "45,000"},  {504, "45,000"}, {505, "(4,500)"},  {507, "(16,000)"}, {511, "(23,100)"},
        {113, "122,400"}, {515, "120,100"}, {120, "19,875"},  {141, "0"},        {142, "16,375"},
        {146, "16,125"},  {200, "2,200"},   {518, "127,900"}, {125, "(2,000)"},  {231, "4,000"},
        {180, "9,999"}};
    // clang-format on
    for (const auto &[c, t] : formateadas)
        EXPECT_EQ(T(c), QString::fromUtf8(t)) << c;

    const QString carpeta = QStringLiteral(BUILD_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    int n = 0;
    auto guarda = [&](const QString &nombre) {
        // Pending events are processed first so that the tab just switched to is painted before
        // the grab.
        QApplication::processEvents();
        // Each call increases the counter first and pads it to two digits. The third picture is
        // therefore "frm0782_03_renta_segunda.png", and names sort in the order the pictures were
        // taken.
        const QString archivo = QStringLiteral("%1/frm0782_%2_%3.png")
                                    .arg(carpeta)
                                    .arg(++n, 2, 10, QLatin1Char('0'))
                                    .arg(nombre);
        const QPixmap imagen = forma->grab();
        // A grab no wider than 600 pixels is treated as one that did not capture the laid-out
        // form.
        EXPECT_GT(imagen.width(), 600);
        EXPECT_TRUE(imagen.save(archivo)) << archivo.toStdString();
    };
    QTabWidget *principal = Control<QTabWidget>(forma, "tab0795");
    auto pestana = [&](int i) {
        principal->setCurrentIndex(i);
        ASSERT_EQ(principal->currentIndex(), i); // the identification passed
    };
    pestana(0);
    guarda(QStringLiteral("identificacion"));
    pestana(1);
    const char *rentas[] = {"primera", "segunda", "cuarta_quinta", "renta_imponible"};
    // The bound of 4 matches the four names in rentas, one per sub-tab of SSTab2.
    for (int i = 0; i < 4; ++i) {
        Control<QTabWidget>(forma, "SSTab2")->setCurrentIndex(i);
        guarda(QStringLiteral("renta_%1").arg(QLatin1String(rentas[i])));
    }
    pestana(2);
    guarda(QStringLiteral("deuda"));
    pestana(3);
    const char *complementarias[]
        = {"datos", "otros_ingresos", "alquileres", "fideicomiso", "dividendos"};
    // The bound of 5 matches the five names in complementarias, one per sub-tab of SSTab3.
    for (int i = 0; i < 5; ++i) {
        Control<QTabWidget>(forma, "SSTab3")->setCurrentIndex(i);
        guarda(QStringLiteral("complementaria_%1").arg(QLatin1String(complementarias[i])));
    }
    EXPECT_TRUE(env.messages.boxes.isEmpty())
        << env.messages.texts().join(QLatin1Char('|')).toStdString();
}
