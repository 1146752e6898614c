// The import dialog under a real X server with the program's fonts: every
// caption fits its control (nothing clipped), and a picture is saved in
// build/screenshots/ for a person to look at.
#include "annexes/payments/forms/frmSombra.h"
#include "core/Globales.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

TEST(PantallaImportacion, EveryCaptionFits)
{
    TestEnvironment env;
    ASSERT_TRUE(env.ok());
    ASSERT_TRUE(env.connect());
    gsRuc = vuk::sampleTaxpayers().first().ruc;
    frmSombra d(nullptr);
    d.Form_Load();
    d.Frame3->show();
    d.lblbar1->setText(QStringLiteral("Verificando y descomprimiendo archivo zip"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    for (QLabel *l : d.findChildren<QLabel *>()) {
        if (l->text().isEmpty())
            continue;
        if (l->wordWrap())
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
        else
            EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString();
    }
    for (QPushButton *b : d.findChildren<QPushButton *>())
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    QDir().mkpath(BUILD_DIR "/screenshots");
    d.grab().save(BUILD_DIR "/screenshots/frmSombra.png");
}
