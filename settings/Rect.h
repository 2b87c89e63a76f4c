#pragma once

#include <cstdint>

// A window's place on the screen, by its edges.
struct CRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool operator==(const CRect&) const = default;
};
