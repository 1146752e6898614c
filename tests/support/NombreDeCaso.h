#pragma once
// Names for the cases of a parameterised suite, given as the fourth argument
// of INSTANTIATE_TEST_SUITE_P: the case's index, then the words of what its
// PrintTo prints, joined by "_" (a test name holds only letters, digits and
// "_"), so that a run lists "Cases/LibreriaRuc.Check/0_20100066603_valid"
// rather than a number and a byte dump.

#include <gtest/gtest.h>

#include <string>

namespace prueba {

struct NombreDeCaso
{
    template<typename T>
    std::string operator()(const ::testing::TestParamInfo<T> &info) const
    {
        std::string nombre = std::to_string(info.index);
        bool separa = true;
        for (const char c : ::testing::PrintToString(info.param)) {
            const bool letra = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')
                               || (c >= 'a' && c <= 'z');
            if (!letra) {
                separa = true;
                continue;
            }
            if (separa)
                nombre += '_';
            nombre += c;
            separa = false;
        }
        return nombre;
    }
};

} // namespace prueba
