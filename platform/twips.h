#pragma once
// Form sizes and positions are given in twips: 15 twips to a pixel at 96 dpi.

constexpr int twipsToPixels(int twips)
{
    return twips / 15;
}
