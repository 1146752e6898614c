#pragma once
// A family environment with the program's tables installed and the 2005
// return of form 0762 of the first sample taxpayer as the current one.

#include "core/Globales.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

class EntornoDeclarante : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << env.error().toStdString();
        ASSERT_TRUE(env.connect());
        ASSERT_TRUE(env.install());
        gsRuc = vuk::sampleTaxpayers().first().ruc;
        gsPeriodo = QStringLiteral("2005");
        gsFormulario = QStringLiteral("0762");
    }

    TestEnvironment env;
};
