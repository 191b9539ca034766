#include "core/tabla_apuestas.h"

#include <algorithm>

namespace orbimalla {

TablaApuestas& TablaApuestas::operator=(const TablaApuestas& o) {
    if (this == &o) return *this;
    Redimensionar(o.filas_, o.columnas_, Inicio::SinInicializar);
    if (o.Bytes()) std::memcpy(celdas_.get(), o.celdas_.get(), o.Bytes());
    return *this;
}

void TablaApuestas::Redimensionar(int32_t filas, int columnas, Inicio inicio) {
    Liberar();
    if (filas <= 0 || columnas <= 0) return;
    // Eight spare bytes at the end let fast writers store a whole word for the last row.
    const std::size_t bytes = static_cast<std::size_t>(filas) * columnas + kHolgura;
    celdas_ = inicio == Inicio::Ceros ? std::make_unique<uint8_t[]>(bytes)
                                      : std::make_unique_for_overwrite<uint8_t[]>(bytes);
    filas_ = filas;
    columnas_ = columnas;
}

void TablaApuestas::Liberar() {
    celdas_.reset();
    filas_ = 0;
    columnas_ = 0;
}

bool operator==(const TablaApuestas& a, const TablaApuestas& b) {
    return a.Filas() == b.Filas() && a.Columnas() == b.Columnas() &&
           (a.Bytes() == 0 || std::equal(a.Datos(), a.Datos() + a.Bytes(), b.Datos()));
}

void MarcasEliminacion::Crear(int32_t n) {
    Liberar();
    marcas_ = std::make_unique<uint8_t[]>(static_cast<std::size_t>(std::max(n, 0)) + 2);
    n_ = std::max(n, 0);
    (*this)[-1] = 1;
}

MarcasEliminacion& MarcasEliminacion::operator=(const MarcasEliminacion& o) {
    if (this == &o) return *this;
    Liberar();
    if (!o.marcas_) return *this;
    marcas_ = std::make_unique_for_overwrite<uint8_t[]>(static_cast<std::size_t>(o.n_) + 2);
    std::memcpy(marcas_.get(), o.marcas_.get(), static_cast<std::size_t>(o.n_) + 2);
    n_ = o.n_;
    return *this;
}

void MarcasEliminacion::Liberar() {
    marcas_.reset();
    n_ = 0;
}

}  // namespace orbimalla
