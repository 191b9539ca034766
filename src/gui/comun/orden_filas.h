#pragma once
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

// The view order of a table model sorted on one column (`valor(i)` is that column's value at source
// row i). Ties keep the source order, so every sort is repeatable whatever came before it.
template <typename Valor>
void OrdenarFilas(std::vector<int32_t>& orden, bool ascendente, Valor valor) {
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
        const int va = valor(a), vb = valor(b);
        return ascendente ? va < vb : va > vb;
    });
}
